#pragma once
// What the two declared lists of a configuration object share (core/ChildList.h for its child
// objects, core/ChildListOfValues.h for plain values): the observable list, its read-only view,
// the reads and the dirty mark of the owner.

#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <any>
#include <type_traits>
#include <utility>

namespace GUI {

template <class Item>
class ChildListItems {
public:
    using View = ReadOnlyObservableList<Item>;
    using const_iterator = typename ObservableList<Item>::const_iterator;

    ChildListItems(const ChildListItems&) = delete;
    ChildListItems& operator=(const ChildListItems&) = delete;

    const View& view() const { return m_view; }
    /// The list itself, for listeners and for reads the view does not offer.
    const ObservableList<Item>& List() const { return m_list; }
    /// The list itself, for what its owner does beyond the declared behaviour (a built-in table
    /// filled at construction, a slot editor working on it in place); its changes mark nothing by
    /// themselves.
    ObservableList<Item>& Mutable() { return m_list; }

    qsizetype size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    const Item& at(qsizetype i) const { return m_list.at(i); }
    const Item& first() const { return m_list.items().first(); }
    const Item& last() const { return m_list.items().last(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }
    bool contains(const Item& item) const { return m_list.contains(item); }
    qsizetype indexOf(const Item& item) const { return m_list.indexOf(item); }
    const QList<Item>& items() const { return m_list.items(); }

protected:
    explicit ChildListItems(QivViewModelBase& owner) : m_owner(owner) {}
    ~ChildListItems();

    /// After a change of the list: the owner is dirty, unless the list is its view state.
    void changed(bool marksDirty)
    {
        if (marksDirty)
            m_owner.MarkDirty();
    }

    QivViewModelBase& m_owner;
    ObservableList<Item> m_list;

private:
    View m_view{m_list};
};

// Apart from the class, so that an explicit instantiation of the list compiles it once.
template <class Item>
ChildListItems<Item>::~ChildListItems() = default;

/// The edit snapshot's part of a declared list `member` (a ChildList or a ChildListOfValues): the
/// items an edit begins with, put back by the list's Restore on cancel.
template <class Owner, class List>
EditedPart DeclaredListPart(List Owner::*member)
{
    using Items = std::decay_t<decltype((std::declval<const List&>().items()))>;
    EditedPart part;
    part.Read = [member](QivViewModelBase& object) -> std::any {
        auto* owner = dynamic_cast<Owner*>(&object);
        return owner ? std::any((owner->*member).items()) : std::any();
    };
    part.Write = [member](QivViewModelBase& object, const std::any& value) {
        auto* owner = dynamic_cast<Owner*>(&object);
        const auto* held = std::any_cast<Items>(&value);
        if (owner && held)
            (owner->*member).Restore(*held);
    };
    return part;
}

} // namespace GUI
