/*
 * A FilteredListView with the same switches as QivItemsControl, but drawn without a frame and with
 * spacing between items.
 */
#include "ui/framework/controls/QivItemsRepeater.h"

namespace GUI::Controls {

QivItemsRepeater::QivItemsRepeater(QWidget* parent)
    : FilteredListView({QStringLiteral("QivItemsRepeater"), false, true, false}, false, parent)
{
    setFrameShape(QFrame::NoFrame);
    setSpacing(2);
}

} // namespace GUI::Controls

#include "moc_QivItemsRepeater.cpp"
