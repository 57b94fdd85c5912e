#include "ui/framework/controls/ComboBoxItemTemplateSelector.h"

#include <QWidget>

namespace GUI::Controls {

ItemTemplate ComboBoxItemTemplateSelector::SelectTemplateCore(const GUI::DataGrid::SourceItem&,
                                                              const QWidget* container) const
{
    // Qt keeps a combo box's open list in a private popup frame between the list and the box.
    for (const QWidget* w = container; w; w = w->parentWidget()) {
        if (w->inherits("QComboBoxPrivateContainer"))
            return DropDownTemplate;
    }
    return SelectedTemplate;
}

} // namespace GUI::Controls
