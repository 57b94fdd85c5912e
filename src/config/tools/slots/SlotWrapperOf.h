#pragma once
// A slot over a list of items of one kind: the item is resolved on every read, never held.

#include "config/tools/slots/SlotWrapper.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Tools {

template <class T>
class SlotWrapperOf : public SlotWrapper {
public:
    using ItemPtr = std::shared_ptr<T>;
    using Source = GUI::ReadOnlyObservableList<ItemPtr>;

    SlotWrapperOf() = default;
    /// `owner` and `itemsSource` are not owned: the action and the root outlive their slots.
    SlotWrapperOf(MorvAction* owner, const Source* itemsSource, const ItemPtr& selectedItem)
        : m_owner(owner), m_itemsSource(itemsSource)
    {
        SetItemID(selectedItem ? selectedItem->ID() : 0);
    }

    MorvAction* Owner() const { return m_owner; }
    void SetOwner(MorvAction* owner) { m_owner = owner; }
    const Source* TypedItemsSource() const { return m_itemsSource; }
    void SetTypedItemsSource(const Source* source) { m_itemsSource = source; }

    ItemPtr TypedSelectedItem() const
    {
        if (!m_itemsSource)
            return nullptr;
        for (const auto& item : *m_itemsSource) {
            if (item && item->ID() == ItemID())
                return item;
        }
        return nullptr;
    }
    void SetTypedSelectedItem(const ItemPtr& item) { SetItemID(item ? item->ID() : 0); }

    bool HasSelectedItem() override { return TypedSelectedItem() != nullptr; }
    QString ItemDisplayString() override
    {
        if (const auto item = TypedSelectedItem())
            return item->DisplayString();
        return fallbackDisplayString();
    }

    /// Slots of one kind that name the same item; every empty slot equals every other. A deletion
    /// list holds equal slots once; lists of slots still find a slot by identity.
    bool Equals(const GUI::QivViewModelBase& other) const override
    {
        const auto* slot = dynamic_cast<const SlotWrapperOf<T>*>(&other);
        return slot && slot->ItemID() == ItemID();
    }
    bool ComparesByValue() const override { return true; }

private:
    MorvAction* m_owner = nullptr;
    const Source* m_itemsSource = nullptr;
};

} // namespace ConfigurationObjects::Tools
