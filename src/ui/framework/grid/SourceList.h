#pragma once
// The source of a filtered list control, behind one small type-erased face: any ObservableList
// (or read-only view of one) of objects or plain values. The control reads the items, and hears
// about every change, without knowing the list's element type.

#include "core/ObservableList.h"
#include "ui/framework/grid/SourceItem.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>

namespace GUI::DataGrid {

/// One change of the source, without its items.
struct SourceChange {
    ListChangeAction Action;
    ListChangePhase Phase;
    qsizetype Index = 0;
    qsizetype NewIndex = 0;
    qsizetype Count = 0;
};

class SourceList {
public:
    using Listener = std::function<void(const SourceChange&)>;
    virtual ~SourceList() = default;

    virtual qsizetype size() const = 0;
    virtual SourceItem at(qsizetype index) const = 0;
    /// Calls `listener` for every change while `context` lives and the handle is connected.
    virtual ListSubscription Subscribe(const QObject* context, Listener listener) const = 0;

    QList<SourceItem> items() const
    {
        QList<SourceItem> all;
        all.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            all.append(at(i));
        return all;
    }

    /// The item as a control hands it around: objects keep the page's own holder type.
    template <class T>
    static SourceItem itemOf(const T& value)
    {
        SourceItem item{QVariant::fromValue(value), nullptr};
        if constexpr (requires { value.get(); }) {
            using Held = std::remove_cvref_t<decltype(*value.get())>;
            if constexpr (std::is_base_of_v<QObject, Held>)
                item.Object = const_cast<QObject*>(static_cast<const QObject*>(value.get()));
            else if constexpr (std::is_polymorphic_v<Held>)
                item.Object = dynamic_cast<QObject*>(const_cast<Held*>(value.get()));
        } else if constexpr (std::is_pointer_v<T>) {
            using Held = std::remove_cvref_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_base_of_v<QObject, Held>)
                item.Object = const_cast<QObject*>(static_cast<const QObject*>(value));
            else if constexpr (std::is_polymorphic_v<Held>)
                item.Object = dynamic_cast<QObject*>(const_cast<Held*>(value));
        }
        return item;
    }

    /// A source over `list`, which must outlive it (or be kept by `owner`, see below).
    template <class List>
    static std::shared_ptr<SourceList> Of(std::shared_ptr<const List> list);
    /// A source over a list held by `owner`; the source keeps the owner alive.
    template <class Owner, class List>
    static std::shared_ptr<SourceList> Of(std::shared_ptr<Owner> owner, const List& list)
    {
        return Of(std::shared_ptr<const List>(std::move(owner), &list));
    }
};

/// The source list of one list type: ObservableList<T> or ReadOnlyObservableList<T>.
template <class List>
class ObservableSourceList final : public SourceList {
public:
    using Element = std::remove_cvref_t<decltype(std::declval<const List&>().at(0))>;

    explicit ObservableSourceList(std::shared_ptr<const List> list) : m_list(std::move(list)) {}

    qsizetype size() const override { return m_list->size(); }
    SourceItem at(qsizetype index) const override { return itemOf(m_list->at(index)); }
    ListSubscription Subscribe(const QObject* context, Listener listener) const override
    {
        return m_list->Subscribe(context, [listener = std::move(listener)](const ListChange<Element>& change) {
            listener(SourceChange{change.Action, change.Phase, change.Index, change.NewIndex, change.Items.size()});
        });
    }

private:
    std::shared_ptr<const List> m_list;
};

/// A fixed list of values that never changes (the members of an enumeration, say).
class FixedSourceList final : public SourceList {
public:
    explicit FixedSourceList(QList<SourceItem> items) : m_items(std::move(items)) {}
    template <class T>
    static std::shared_ptr<SourceList> Of(const QList<T>& values)
    {
        QList<SourceItem> items;
        items.reserve(values.size());
        for (const T& value : values)
            items.append(itemOf(value));
        return std::make_shared<FixedSourceList>(std::move(items));
    }

    qsizetype size() const override { return m_items.size(); }
    SourceItem at(qsizetype index) const override { return m_items.at(index); }
    ListSubscription Subscribe(const QObject*, Listener) const override { return {}; }

private:
    QList<SourceItem> m_items;
};

template <class List>
std::shared_ptr<SourceList> SourceList::Of(std::shared_ptr<const List> list)
{
    return std::make_shared<ObservableSourceList<List>>(std::move(list));
}

} // namespace GUI::DataGrid
