#include "ui/framework/grid/RowDerivation.h"

#include "core/OptionalValues.h"
#include "core/annotations/PropertyValues.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/grid/ItemProperties.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace GUI::DataGrid {

namespace {

using GUI::DataAnnotations::PropertyValues;

void sortItems(QList<SourceItem>& items, const QString& path, Qt::SortOrder direction)
{
    // Each key is read once; the comparisons then work on the keys.
    QList<QVariant> keys;
    keys.reserve(items.size());
    for (const SourceItem& item : items)
        keys.append(ItemProperties::GetPropertyValue(item, path));
    QCollator collator{QLocale()};
    std::vector<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) {
        const int c = ItemProperties::CompareKeys(keys[a], keys[b], collator);
        return direction == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QList<SourceItem> sorted;
    sorted.reserve(items.size());
    for (const qsizetype i : order)
        sorted.append(items[i]);
    items = std::move(sorted);
}

// Copies the items kept alone: removing from a copy of a shared list would first copy every item.
QList<SourceItem> filtered(const QList<SourceItem>& items, const ItemFilter& filter)
{
    QList<SourceItem> kept;
    for (const SourceItem& item : items)
        if (filter(item))
            kept.append(item);
    return kept;
}

// The first item's property serves every item of its class; an item of an unrelated class is read
// by name (no value when its class lacks the property), never through another class's property.
QVariant keyOf(const SourceItem& item, const QMetaProperty& property, const QString& path)
{
    if (!item.Object)
        return {};
    if (item.Object->metaObject()->inherits(property.enclosingMetaObject()))
        return property.read(item.Object);
    const auto own = ItemProperties::Find(item, path);
    return own ? own->read(item.Object) : QVariant();
}

// Groups by the key's identity: an object is its own group; a plain value (a number, a text, an
// enumeration) has no identity of its own and groups with the values equal to it.
QList<ItemGroup> grouped(const QList<SourceItem>& items, const QString& path)
{
    const auto property = ItemProperties::Find(items.first(), path);
    if (!property)
        throw InvalidOperationError(QStringLiteral("Could not find member ") + path);
    QList<ItemGroup> groups;
    QHash<const QObject*, qsizetype> byObject;
    for (const SourceItem& item : items) {
        const QVariant key = keyOf(item, *property, path);
        const QObject* object = PropertyValues::asObject(key);
        qsizetype index = -1;
        if (object) {
            index = byObject.value(object, -1);
        } else {
            const QVariant plain = GUI::OptionalValues::Unwrapped(key);
            for (qsizetype g = 0; g < groups.size() && index < 0; ++g) {
                const QVariant other = GUI::OptionalValues::Unwrapped(groups[g].Key);
                if (!PropertyValues::asObject(groups[g].Key) && other.metaType() == plain.metaType() && other == plain)
                    index = g;
            }
        }
        if (index < 0) {
            index = groups.size();
            groups.append(ItemGroup{key, {}, {}});
            if (object)
                byObject.insert(object, index);
        }
        groups[index].Items.append(item);
    }
    for (ItemGroup& group : groups)
        group.Header = RowDerivation::GroupHeader(group, path);
    return groups;
}

} // namespace

DerivedItems RowDerivation::Derive(const SourceList* source, const DerivationSettings& settings)
{
    if (!source)
        return {};
    return Derive(source->items(), settings);
}

DerivedItems RowDerivation::Derive(QList<SourceItem> items, const DerivationSettings& settings)
{
    DerivedItems derived;
    if (!settings.SortMemberPath.isEmpty())
        sortItems(items, settings.SortMemberPath, settings.SortDirection);
    if (settings.Filter)
        items = filtered(std::move(items), settings.Filter);
    if (!settings.GroupMemberPath.isEmpty() && !items.isEmpty())
        derived.Groups = grouped(items, settings.GroupMemberPath);
    derived.Items = std::move(items);
    return derived;
}

DerivedItems RowDerivation::Unsorted(const SourceList* source, const ItemFilter& filter) noexcept
{
    DerivedItems derived;
    if (!source)
        return derived;
    try {
        derived.Items = filter ? filtered(source->items(), filter) : source->items();
    } catch (...) {
        // A predicate that fails shows the source as it is.
        derived.Items = source->items();
    }
    return derived;
}

QString RowDerivation::GroupHeader(const ItemGroup& group, const QString& path)
{
    if (path.trimmed().isEmpty() || group.Items.isEmpty())
        return {};
    const SourceItem& first = group.Items.first();
    const auto property = ItemProperties::Find(first, path);
    if (!property)
        throw InvalidOperationError(
            QStringLiteral("Property: %1 not found in %2").arg(path, ItemProperties::TypeName(first)));
    const QVariant value = GUI::OptionalValues::Unwrapped(property->read(first.Object));
    if (PropertyValues::isNone(value))
        return QStringLiteral("n/a");
    return PropertyValues::textOf(value);
}

} // namespace GUI::DataGrid
