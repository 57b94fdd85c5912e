#pragma once
// An ordered list that tells its listeners about every change, before and after it happens.
//
// Configuration objects keep their children in these lists; pages bind to them through
// ObservableListModel and to read-only views through ReadOnlyObservableList. Listeners subscribe
// with a context object: the subscription ends when the context is destroyed, when the returned
// handle is disconnected, or when the list goes away, whichever comes first.
//
// A long list of shared pointers answers `contains` from a count of its items, made on the first
// such question and kept with every change after it (the root's lists ask before every append).

#include "core/ChangeCount.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace GUI {

template <class>
struct IsSharedPointer : std::false_type {};
template <class U>
struct IsSharedPointer<std::shared_ptr<U>> : std::true_type {};

enum class ListChangeAction { Insert, Remove, Replace, Move, Reset };
enum class ListChangePhase { Before, After };

/// One change of an ObservableList. `Items` are the inserted items (Insert), the removed items
/// (Remove), the new item (Replace) or the moved item (Move); empty for Reset.
template <class T>
struct ListChange {
    ListChangeAction Action;
    ListChangePhase Phase;
    qsizetype Index = 0;     // first affected position (the source position of a move)
    qsizetype NewIndex = 0;  // target position of a move
    QList<T> Items;
    QList<T> OldItems;       // the replaced item of a Replace
};

/// Handle of one subscription; disconnecting is idempotent and safe after the list is gone.
class ListSubscription {
public:
    ListSubscription() = default;
    explicit ListSubscription(std::weak_ptr<bool> active) : m_active(std::move(active)) {}
    void Disconnect()
    {
        if (auto flag = m_active.lock())
            *flag = false;
    }
    bool IsConnected() const
    {
        auto flag = m_active.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> m_active;
};

template <class T>
class ObservableList {
public:
    using value_type = T;
    using const_iterator = typename QList<T>::const_iterator;
    using Listener = std::function<void(const ListChange<T>&)>;

    ObservableList() = default;
    explicit ObservableList(QList<T> items) : m_items(std::move(items)) {}
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;
    ~ObservableList();

    // Reading.
    qsizetype size() const { return m_items.size(); }
    qsizetype count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T& at(qsizetype i) const { return m_items.at(i); }
    const T& operator[](qsizetype i) const { return m_items.at(i); }
    const T& first() const { return m_items.first(); }
    const T& last() const { return m_items.last(); }
    const_iterator begin() const { return m_items.cbegin(); }
    const_iterator end() const { return m_items.cend(); }
    qsizetype indexOf(const T& item) const { return m_items.indexOf(item); }
    bool contains(const T& item) const;
    const QList<T>& items() const { return m_items; }

    // Changing.
    void Append(const T& item) { Insert(m_items.size(), item); }
    void Insert(qsizetype index, const T& item);
    /// Inserts `items` in their order at `index` with one Insert notification for all of them;
    /// nothing is told when there are none.
    void InsertRange(qsizetype index, QList<T> items);
    void AppendRange(QList<T> items) { InsertRange(m_items.size(), std::move(items)); }
    void RemoveAt(qsizetype index);
    /// Removes the `count` items from `index` on with one Remove notification for all of them;
    /// nothing is told when there are none.
    void RemoveRange(qsizetype index, qsizetype count);
    /// Removes the first item equal to `item`; returns whether one was found.
    bool Remove(const T& item);
    void Replace(qsizetype index, const T& item);
    void Move(qsizetype from, qsizetype to);
    /// Replaces the whole content with one Reset notification.
    void Reset(QList<T> items = {});
    void Clear() { Reset({}); }

    /// Calls `listener` for every change while `context` lives and the handle is connected.
    ListSubscription Subscribe(const QObject* context, Listener listener) const;

private:
    struct Registration {
        QPointer<const QObject> Context;
        bool HasContext;
        std::shared_ptr<bool> Active;
        Listener Callback;
        bool alive() const { return *Active && (!HasContext || !Context.isNull()); }
    };

    void notify(const ListChange<T>& change) const;

    /// Keeps the count of `item` in step with a change of the list, once there is a count.
    void counted(const T& item, int delta);

    /// The length from which `contains` counts instead of walking.
    static constexpr qsizetype CountedFrom = 32;

    QList<T> m_items;
    mutable std::vector<Registration> m_listeners;
    using CountKey = const void*;
    mutable std::optional<QHash<CountKey, qsizetype>> m_counts;
};

// The members that do more than read are defined apart from the class, and not inline: a list type
// that a layer instantiates explicitly (QIV_OBSERVABLE_LIST_EXTERN below) is then compiled once,
// not again in every unit that uses it.

template <class T>
ObservableList<T>::~ObservableList() = default;

template <class T>
bool ObservableList<T>::contains(const T& item) const
{
    if constexpr (IsSharedPointer<T>::value) {
        if (m_counts)
            return m_counts->contains(item.get());
        if (m_items.size() >= CountedFrom) {
            m_counts.emplace();
            m_counts->reserve(m_items.size());
            for (const auto& listed : m_items)
                ++(*m_counts)[listed.get()];
            return m_counts->contains(item.get());
        }
    }
    return m_items.contains(item);
}

template <class T>
void ObservableList<T>::Insert(qsizetype index, const T& item)
{
    if (index < 0 || index > m_items.size())
        throw std::out_of_range("ObservableList::Insert: index out of range");
    ListChange<T> change{ListChangeAction::Insert, ListChangePhase::Before, index, index, {item}, {}};
    notify(change);
    m_items.insert(index, item);
    counted(item, 1);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
void ObservableList<T>::InsertRange(qsizetype index, QList<T> items)
{
    if (index < 0 || index > m_items.size())
        throw std::out_of_range("ObservableList::InsertRange: index out of range");
    if (items.isEmpty())
        return;
    ListChange<T> change{ListChangeAction::Insert, ListChangePhase::Before, index, index, std::move(items), {}};
    notify(change);
    if (m_items.isEmpty()) {
        m_items = change.Items;
    } else {
        QList<T> joined;
        joined.reserve(m_items.size() + change.Items.size());
        joined.append(m_items.first(index));
        joined.append(change.Items);
        joined.append(m_items.sliced(index));
        m_items = std::move(joined);
    }
    for (const auto& item : std::as_const(change.Items))
        counted(item, 1);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
void ObservableList<T>::RemoveAt(qsizetype index)
{
    if (index < 0 || index >= m_items.size())
        throw std::out_of_range("ObservableList::RemoveAt: index out of range");
    ListChange<T> change{ListChangeAction::Remove, ListChangePhase::Before, index, index, {m_items.at(index)}, {}};
    notify(change);
    counted(m_items.at(index), -1);
    m_items.removeAt(index);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
void ObservableList<T>::RemoveRange(qsizetype index, qsizetype count)
{
    if (index < 0 || count < 0 || index + count > m_items.size())
        throw std::out_of_range("ObservableList::RemoveRange: range out of bounds");
    if (count == 0)
        return;
    ListChange<T> change{ListChangeAction::Remove, ListChangePhase::Before, index, index, m_items.mid(index, count), {}};
    notify(change);
    for (const auto& item : std::as_const(change.Items))
        counted(item, -1);
    m_items.remove(index, count);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
bool ObservableList<T>::Remove(const T& item)
{
    if (!contains(item))
        return false;
    const auto index = m_items.indexOf(item);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

template <class T>
void ObservableList<T>::Replace(qsizetype index, const T& item)
{
    if (index < 0 || index >= m_items.size())
        throw std::out_of_range("ObservableList::Replace: index out of range");
    ListChange<T> change{ListChangeAction::Replace, ListChangePhase::Before, index, index, {item}, {m_items.at(index)}};
    notify(change);
    counted(m_items.at(index), -1);
    m_items.replace(index, item);
    counted(item, 1);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
void ObservableList<T>::Move(qsizetype from, qsizetype to)
{
    if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size())
        throw std::out_of_range("ObservableList::Move: index out of range");
    if (from == to)
        return;
    ListChange<T> change{ListChangeAction::Move, ListChangePhase::Before, from, to, {m_items.at(from)}, {}};
    notify(change);
    m_items.move(from, to);
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
void ObservableList<T>::Reset(QList<T> items)
{
    ListChange<T> change{ListChangeAction::Reset, ListChangePhase::Before, 0, 0, {}, {}};
    notify(change);
    m_items = std::move(items);
    m_counts.reset();
    change.Phase = ListChangePhase::After;
    notify(change);
}

template <class T>
ListSubscription ObservableList<T>::Subscribe(const QObject* context, Listener listener) const
{
    auto active = std::make_shared<bool>(true);
    m_listeners.push_back({QPointer<const QObject>(context), context != nullptr, active, std::move(listener)});
    return ListSubscription(active);
}

template <class T>
void ObservableList<T>::notify(const ListChange<T>& change) const
{
    CountChange();
    if (m_listeners.empty())
        return;
    std::erase_if(m_listeners, [](const Registration& r) { return !r.alive(); });
    // A listener may subscribe or disconnect others while we deliver: work on a snapshot.
    const auto snapshot = m_listeners;
    const ListenersCount listeners;
    for (const auto& registration : snapshot) {
        if (registration.alive())
            registration.Callback(change);
    }
}

template <class T>
void ObservableList<T>::counted(const T& item, int delta)
{
    if constexpr (IsSharedPointer<T>::value) {
        if (!m_counts)
            return;
        if (delta > 0) {
            ++(*m_counts)[item.get()];
            return;
        }
        const auto it = m_counts->find(item.get());
        if (it != m_counts->end() && --*it == 0)
            m_counts->erase(it);
    }
}

/// A live read-only view of an ObservableList: sees every change, cannot make one.
template <class T>
class ReadOnlyObservableList {
public:
    using const_iterator = typename ObservableList<T>::const_iterator;
    explicit ReadOnlyObservableList(const ObservableList<T>& list) : m_list(&list) {}

    qsizetype size() const { return m_list->size(); }
    qsizetype count() const { return m_list->size(); }
    bool isEmpty() const { return m_list->isEmpty(); }
    const T& at(qsizetype i) const { return m_list->at(i); }
    const T& operator[](qsizetype i) const { return m_list->at(i); }
    const_iterator begin() const { return m_list->begin(); }
    const_iterator end() const { return m_list->end(); }
    qsizetype indexOf(const T& item) const { return m_list->indexOf(item); }
    bool contains(const T& item) const { return m_list->contains(item); }
    const QList<T>& items() const { return m_list->items(); }
    ListSubscription Subscribe(const QObject* context, typename ObservableList<T>::Listener listener) const
    {
        return m_list->Subscribe(context, std::move(listener));
    }

private:
    const ObservableList<T>* m_list;
};

} // namespace GUI

// The lists of plain values the configuration objects keep (IDs, numbers, texts), compiled once in
// core/ObservableList.cpp. A layer does the same for the lists of its own types
// (`extern template class GUI::ObservableList<T>;` where the list is declared, the definition in
// one source of the layer; core/ChildList.h's QIV_CHILD_LIST_EXTERN for a child list).
extern template class GUI::ObservableList<qint32>;
extern template class GUI::ObservableList<quint16>;
extern template class GUI::ObservableList<QString>;
