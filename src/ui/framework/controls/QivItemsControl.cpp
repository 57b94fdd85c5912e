/*
 * Hands its name and settings to FilteredListView, which does all the work.
 */
#include "ui/framework/controls/QivItemsControl.h"

namespace GUI::Controls {

QivItemsControl::QivItemsControl(QWidget* parent)
    : FilteredListView({QStringLiteral("QivItemsControl"), false, true, false}, false, parent)
{
}

} // namespace GUI::Controls

#include "moc_QivItemsControl.cpp"
