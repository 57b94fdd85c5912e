/*
 * Paints two push buttons into a grid cell and turns mouse releases over them into commands of the
 * row behind the cell. Painting and hit testing take their geometry from the same two rect
 * functions, so a click matches what is drawn. Captions and enabled states are not kept here but
 * read from the row at each paint, so the view must be repainted when they change.
 */
#include "ui/monitor/paging/EventButtonsDelegate.h"

#include "ui/monitor/paging/EventViewModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace Views::ActivityMonitor {

namespace {

constexpr int ButtonWidth = 96;
constexpr int Gap = 6;

void paintButton(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& rect, const QString& text, bool enabled)
{
    QStyleOptionButton button;
    button.rect = rect;
    button.text = text;
    button.state = QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None);
    button.palette = cell.palette;
    button.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

} // namespace

EventButtonsDelegate::EventButtonsDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view)
{
    if (view)
        view->viewport()->installEventFilter(this);
}

QRect EventButtonsDelegate::StartRect(const QRect& cell)
{
    // For a cell at 0,0 that is 34 high, Start begins at x = 6, y = 2 and is 96 by 30; Stop then
    // begins at x = 6 + 96 + 6 = 108.
    return QRect(cell.left() + Gap, cell.top() + 2, ButtonWidth, cell.height() - 4);
}

QRect EventButtonsDelegate::StopRect(const QRect& cell)
{
    return StartRect(cell).translated(ButtonWidth + Gap, 0);
}

ViewModels::EventViewModel* EventButtonsDelegate::rowOf(const QModelIndex& index)
{
    return qobject_cast<ViewModels::EventViewModel*>(index.data(RowRole).value<QObject*>());
}

void EventButtonsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The empty index makes the base draw the cell's background and selection with no text under
    // the buttons.
    QStyledItemDelegate::paint(painter, option, QModelIndex());
    ViewModels::EventViewModel* row = rowOf(index);
    if (!row)
        return;
    paintButton(painter, option, StartRect(option.rect), row->StartCommandText(), row->StartCommand().CanExecute());
    paintButton(painter, option, StopRect(option.rect), row->StopCommandText(), row->StopCommand().CanExecute());
}

QSize EventButtonsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    // Two buttons and three gaps need 2 * 96 + 3 * 6 = 210 pixels.
    return QSize(2 * ButtonWidth + 3 * Gap, std::max(text.height(), 30));
}

bool EventButtonsDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || !m_view || watched != m_view->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = m_view->indexAt(at);
    ViewModels::EventViewModel* row = rowOf(index);
    // A click below the last row gives an invalid index and so no row; a cell drawn by another
    // delegate is left alone.
    if (!row || mouse->button() != Qt::LeftButton || m_view->itemDelegateForIndex(index) != this)
        return false;
    const QRect cell = m_view->visualRect(index);
    if (StartRect(cell).contains(at))
        row->StartCommand().Execute();
    else if (StopRect(cell).contains(at))
        row->StopCommand().Execute();
    // The release is not consumed, so the view still handles it and can emit its own clicked
    // signal.
    return false;
}

} // namespace Views::ActivityMonitor

#include "moc_EventButtonsDelegate.cpp"
