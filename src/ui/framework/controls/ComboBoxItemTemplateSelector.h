#pragma once

#include "ui/framework/controls/ItemTemplate.h"

class QWidget;

namespace GUI::Controls {

/// Picks how a drop-down shows an item: one template in the closed box, another in its open
/// list.
class ComboBoxItemTemplateSelector {
public:
    ItemTemplate SelectedTemplate;
    ItemTemplate DropDownTemplate;

    /// DropDownTemplate when `container` lies in the open list of a combo box (it or one of its
    /// parents is the list's popup), otherwise SelectedTemplate.
    ItemTemplate SelectTemplateCore(const GUI::DataGrid::SourceItem& item, const QWidget* container) const;
};

} // namespace GUI::Controls
