#pragma once
// Keeps an owner's list of IDs and a column of slots in step, in both directions: the editor works
// on the slots, the record on the IDs.
//
// After building and after every change of the IDs from outside there is one slot per nonzero ID,
// and at least one slot; after every change of a slot the IDs are the nonzero slot IDs in slot
// order. Each direction stops listening to what it writes while it writes, so neither feeds back
// into the other. Slots are always found by identity, never by the item they name: two empty slots
// are different slots, and an edit of either must reach the IDs.

#include "config/tools/slots/SlotCollection.h"
#include "config/tools/slots/SlotWrapperOf.h"
#include "core/ObservableList.h"
#include "core/PropertyName.h"

#include <QHash>

#include <memory>
#include <stdexcept>

namespace ConfigurationObjects::Tools {

template <class W, class T>
class SlotCollectionOf : public SlotCollection {
public:
    using ItemPtr = std::shared_ptr<T>;
    using SlotPtr = std::shared_ptr<SlotWrapperOf<T>>;
    using Source = GUI::ReadOnlyObservableList<ItemPtr>;

    /// `owner`, `itemsSource` and `idList` are not owned; the owner holds the collection and the
    /// ID list, and the root outlives both.
    SlotCollectionOf(MorvAction* owner, const Source* itemsSource, GUI::ObservableList<qint32>* idList)
    {
        if (!itemsSource)
            throw std::invalid_argument("Value cannot be null. (Parameter 'itemsSource')");
        if (!idList)
            throw std::invalid_argument("Value cannot be null. (Parameter 'idList')");
        m_itemsSource = itemsSource;
        m_ids = idList;
        watchIds();
        MatchListsFromIDs();
        if (m_slots.isEmpty()) {
            auto wrapper = std::make_shared<W>();
            wrapper->SetOwner(owner);
            wrapper->SetTypedItemsSource(itemsSource);
            AddSlot(wrapper, false);
        }
    }
    ~SlotCollectionOf() override { m_idsSubscription.Disconnect(); }

    const Source& ItemsSource() const { return *m_itemsSource; }
    const GUI::ObservableList<qint32>& IDs() const { return *m_ids; }
    const GUI::ReadOnlyObservableList<SlotPtr>& TypedSlots() const { return m_slotView; }
    bool RemoveCleared() const { return m_removeCleared; }
    void SetRemoveCleared(bool value) { m_removeCleared = value; }

    /// The items the slots name, in slot order; empty slots and missing items are skipped.
    QList<ItemPtr> Items() const
    {
        QList<ItemPtr> items;
        for (const auto& slot : m_slots) {
            if (auto item = slot->TypedSelectedItem())
                items.append(item);
        }
        return items;
    }

    void AddSlot(const SlotPtr& wrapper, bool match)
    {
        m_slots.Append(wrapper);
        if (match)
            MatchListsFromSlots();
        watch(wrapper);
        TrackPropertyChanged(true, SlotsProperty);
    }

    /// Removes this very slot; the last slot is emptied instead. A slot not in the collection
    /// changes nothing.
    void RemoveSlot(const SlotPtr& wrapper, bool match)
    {
        const auto index = m_slots.indexOf(wrapper);
        if (index < 0)
            return;
        if (m_slots.size() == 1) {
            wrapper->SetItemID(0);
        } else {
            unwatch(wrapper.get());
            keepAliveForNow(m_slots.at(index));
            m_slots.RemoveAt(index);
        }
        if (match)
            MatchListsFromSlots();
        TrackPropertyChanged(true, SlotsProperty);
    }

    void CallMatchFromSlots() { MatchListsFromSlots(); }
    void CallMatchFromIDs() { MatchListsFromIDs(); }

private:
    void MatchListsFromSlots()
    {
        m_idsSubscription.Disconnect();
        try {
            if (!m_ids->isEmpty())
                m_ids->Clear();
            for (const auto& slot : m_slots) {
                if (slot->ItemID() != 0)
                    m_ids->Append(slot->ItemID());
            }
        } catch (const std::exception& failure) {
            reportFailure(failure);
        }
        watchIds();
    }

    void MatchListsFromIDs()
    {
        try {
            QList<qint32> nonzero;
            for (const qint32 id : *m_ids) {
                if (id != 0)
                    nonzero.append(id);
            }
            const qsizetype target = std::max<qsizetype>(nonzero.size(), 1);
            while (m_slots.size() < target) {
                auto wrapper = std::make_shared<W>();
                wrapper->SetTypedItemsSource(m_itemsSource);
                AddSlot(wrapper, false);
            }
            while (m_slots.size() > target)
                RemoveSlot(lastFilledSlot(), false);
            if (nonzero.isEmpty())
                assignQuietly(m_slots.first(), 0);
            for (qsizetype i = 0; i < m_slots.size() && i < nonzero.size(); ++i)
                assignQuietly(m_slots.at(i), nonzero.at(i));
        } catch (const std::exception& failure) {
            reportFailure(failure);
        }
    }

    SlotPtr lastFilledSlot() const
    {
        for (auto i = m_slots.size() - 1; i >= 0; --i) {
            if (m_slots.at(i)->ItemID() != 0)
                return m_slots.at(i);
        }
        throw std::logic_error("no slot with an item is left to remove");
    }

    void assignQuietly(const SlotPtr& slot, qint32 id)
    {
        unwatch(slot.get());
        slot->SetItemID(id);
        watch(slot);
    }

    void idsChanged(const GUI::ListChange<qint32>& change)
    {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        if (change.Action != GUI::ListChangeAction::Reset || !m_ids->isEmpty()) {
            MatchListsFromIDs();
            return;
        }
        // Cleared from outside: one empty slot stays. The others leave quietly, and stop being
        // watched, so that an editor still holding one cannot write into the IDs.
        while (m_slots.size() > 1) {
            unwatch(m_slots.first().get());
            keepAliveForNow(m_slots.first());
            m_slots.RemoveAt(0);
        }
        m_slots.first()->SetItemID(0);
    }

    void slotChanged(SlotWrapper* sender, const QString& name)
    {
        if (name != SlotWrapper::ItemIDProperty)
            return;
        MatchListsFromSlots();
        CheckRemoved(sender);
    }

    void CheckRemoved(SlotWrapper* sender)
    {
        if (!m_removeCleared || m_slots.size() <= 1)
            return;
        for (const auto& slot : m_slots) {
            if (slot.get() == sender) {
                if (!slot->HasSelectedItem())
                    RemoveSlot(slot, true);
                return;
            }
        }
    }

    /// A slot often leaves the column from inside its own change notification; it must outlive
    /// that notification, so the last reference is let go from the event loop.
    void keepAliveForNow(SlotPtr slot)
    {
        QMetaObject::invokeMethod(this, [held = std::move(slot)] {}, Qt::QueuedConnection);
    }

    void watchIds()
    {
        m_idsSubscription = m_ids->Subscribe(this, [this](const GUI::ListChange<qint32>& change) { idsChanged(change); });
    }

    void watch(const SlotPtr& slot)
    {
        if (m_watched.contains(slot.get()))
            return;
        SlotWrapper* raw = slot.get();
        m_watched.insert(raw, QObject::connect(raw, &GUI::QivViewModelBase::PropertyChanged, this,
                                               [this, raw](const QString& name) { slotChanged(raw, name); }));
    }

    void unwatch(SlotWrapper* slot)
    {
        if (const auto it = m_watched.find(slot); it != m_watched.end()) {
            QObject::disconnect(*it);
            m_watched.erase(it);
        }
    }

    const Source* m_itemsSource = nullptr;
    GUI::ObservableList<qint32>* m_ids = nullptr;
    GUI::ObservableList<SlotPtr> m_slots;
    GUI::ReadOnlyObservableList<SlotPtr> m_slotView{m_slots};
    GUI::ListSubscription m_idsSubscription;
    QHash<const SlotWrapper*, QMetaObject::Connection> m_watched;
    bool m_removeCleared = false;

public:
    QIV_PROPERTY_NAME(Slots)
};

} // namespace ConfigurationObjects::Tools
