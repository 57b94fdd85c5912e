#pragma once
// How a filtered list control derives what it shows from its source: copy, stable sort, filter,
// group. Pure: the source is never reordered, and nothing is kept between two derivations.

#include "ui/framework/grid/SourceList.h"
#include "ui/framework/grid/SourceItem.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace GUI::DataGrid {

/// Keeps the items for which it answers true.
using ItemFilter = std::function<bool(const SourceItem&)>;

/// A filter over items of one holder type T (a std::shared_ptr of the page's class, an
/// enumeration): items of another type are dropped.
template <class T>
ItemFilter FilterOf(std::function<bool(const T&)> predicate)
{
    return [predicate = std::move(predicate)](const SourceItem& item) {
        return item.Value.canConvert<T>() && predicate(item.Value.value<T>());
    };
}

struct DerivationSettings {
    QString SortMemberPath;          // empty: no sort
    Qt::SortOrder SortDirection = Qt::AscendingOrder;
    ItemFilter Filter;               // empty: no filter
    QString GroupMemberPath;         // empty: no grouping

    bool derives() const { return !SortMemberPath.isEmpty() || Filter || !GroupMemberPath.isEmpty(); }
};

/// One group of a grouped view: the key its items share, their order, and its heading.
struct ItemGroup {
    QVariant Key;
    QList<SourceItem> Items;
    QString Header;
};

struct DerivedItems {
    std::optional<QList<SourceItem>> Items; // none: there was no source
    std::optional<QList<ItemGroup>> Groups; // set when a group path grouped at least one item
};

class RowDerivation {
public:
    /// Steps 3 to 7 of a refresh. Throws InvalidOperationError for a sort path that names no
    /// property of an item ("Property {0} not found in {1}"), a group path that names none of the
    /// first item ("Could not find member " + path) or none of a group's first item when its
    /// heading is made ("Property: {0} not found in {1}").
    static DerivedItems Derive(const SourceList* source, const DerivationSettings& settings);
    /// The same over the source's items as read before (see SourceList::items).
    static DerivedItems Derive(QList<SourceItem> items, const DerivationSettings& settings);

    /// The filter alone, in source order: what a refresh that failed shows.
    static DerivedItems Unsorted(const SourceList* source, const ItemFilter& filter) noexcept;

    /// The heading of a group: its first item's value of `path` as text, or "n/a".
    static QString GroupHeader(const ItemGroup& group, const QString& path);
};

} // namespace GUI::DataGrid
