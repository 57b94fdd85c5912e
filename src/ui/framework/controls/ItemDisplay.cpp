/*
 * Works out an item's text in TextOf() and installs that rule in a model as its cell function.
 */
#include "ui/framework/controls/ItemDisplay.h"

#include "core/annotations/PropertyValues.h"
#include "ui/framework/grid/ItemProperties.h"

namespace GUI::Controls {

using GUI::DataAnnotations::PropertyValues;
using GUI::DataGrid::SourceItem;

QString ItemDisplay::TextOf(const SourceItem& item, const QString& displayMemberPath, const ItemTemplate& itemTemplate)
{
    if (itemTemplate)
        return itemTemplate(item);
    // A path needs an object to read from: an item holding a plain value skips this step and shows
    // that value, even with a path set.
    if (!displayMemberPath.isEmpty() && item.Object) {
        const QVariant value = GUI::DataGrid::ItemProperties::Read(item, displayMemberPath);
        return PropertyValues::isNone(value) ? QString() : PropertyValues::textOf(value);
    }
    if (item.Object)
        return PropertyValues::textOf(PropertyValues::fromObject(item.Object));
    return PropertyValues::textOf(item.Value);
}

void ItemDisplay::Apply(GUI::DataGrid::FilteredItemsModel& model, const QString& displayMemberPath,
                        const ItemTemplate& itemTemplate)
{
    // Path and template are captured by value, so a control must call Apply() again after changing
    // either.
    model.SetCells(1, [displayMemberPath, itemTemplate](const SourceItem& item, int, int role) -> QVariant {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return TextOf(item, displayMemberPath, itemTemplate);
    });
}

} // namespace GUI::Controls
