#pragma once

#include "ui/framework/controls/ItemTemplate.h"
#include "ui/framework/grid/FilteredItemsModel.h"

#include <QString>

namespace GUI::Controls {

/// How the list controls show their items in one column: through the item template when there
/// is one, else the display path's property as text, else the item's own text.
class ItemDisplay {
public:
    static QString TextOf(const GUI::DataGrid::SourceItem& item, const QString& displayMemberPath,
                          const ItemTemplate& itemTemplate);
    /// Makes `model` show its items that way.
    static void Apply(GUI::DataGrid::FilteredItemsModel& model, const QString& displayMemberPath,
                      const ItemTemplate& itemTemplate);
};

} // namespace GUI::Controls
