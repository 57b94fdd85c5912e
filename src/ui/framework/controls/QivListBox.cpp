/*
 * Hands FilteredListView its name and the settings that allow a selection.
 */
#include "ui/framework/controls/QivListBox.h"

namespace GUI::Controls {

QivListBox::QivListBox(QWidget* parent)
    : FilteredListView({QStringLiteral("QivListBox"), false, false, true}, true, parent)
{
}

} // namespace GUI::Controls

#include "moc_QivListBox.cpp"
