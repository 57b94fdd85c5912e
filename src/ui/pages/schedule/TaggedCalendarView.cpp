#include "ui/pages/schedule/TaggedCalendarView.h"

#include <QPainter>

namespace Views::Schedule {

TaggedCalendarView::TaggedCalendarView(QWidget* parent) : QCalendarWidget(parent)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setFirstDayOfWeek(Qt::Sunday);
}

std::pair<QDate, QDate> TaggedCalendarView::ShownSpan() const
{
    // The six weeks of a page lie within a week before the first and two weeks after the last.
    const QDate firstOfMonth(yearShown(), monthShown(), 1);
    return {firstOfMonth.addDays(-7), firstOfMonth.addDays(firstOfMonth.daysInMonth() - 1 + 14)};
}

void TaggedCalendarView::SetTags(QHash<QDate, QList<CalendarTag>> tags)
{
    m_tags = std::move(tags);
    updateCells();
}

void TaggedCalendarView::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    const auto found = m_tags.constFind(date);
    if (found == m_tags.cend() || found->isEmpty())
        return;
    // One bar per tag along the bottom of the cell, the names beside them when there is room.
    const int count = int(found->size());
    const int barHeight = qMax(3, rect.height() / 8);
    const int top = rect.bottom() - barHeight - 1;
    const int width = qMax(1, (rect.width() - 4) / count);
    painter->save();
    for (int i = 0; i < count; ++i) {
        const CalendarTag& tag = found->at(i);
        const QRect bar(rect.left() + 2 + i * width, top, width - 1, barHeight);
        painter->fillRect(bar, tag.Color);
    }
    painter->restore();
}

} // namespace Views::Schedule
