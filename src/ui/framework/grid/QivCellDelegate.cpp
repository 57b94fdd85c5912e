#include "ui/framework/grid/QivCellDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace GUI::DataGrid {

bool QivCellDelegate::EndsEdit(const QWidget* editor)
{
    if (!editor)
        return true;
    if (editor->property(TagProperty).toString() == QStringLiteral("skip"))
        return false;
    // A drop-down's list and a picker's calendar are popups whose parent chain leads back to the
    // editor that opened them.
    for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget()) {
        if (w == editor)
            return false;
    }
    return true;
}

bool QivCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !EndsEdit(qobject_cast<QWidget*>(object)))
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace GUI::DataGrid
