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
    // The names above the bars, newest line lowest, as many as the lower third of the cell holds.
    QFont small = painter->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter->setFont(small);
    const QFontMetrics metrics(small);
    const int lines = qMin(count, (rect.height() / 3) / qMax(1, metrics.height()));
    for (int i = 0; i < lines; ++i) {
        const CalendarTag& tag = found->at(count - lines + i);
        const QRect line(rect.left() + 3, top - (lines - i) * metrics.height(), rect.width() - 6, metrics.height());
        painter->setPen(tag.Color.darker(130));
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(tag.Name, Qt::ElideRight, line.width()));
    }
    painter->restore();
}

} // namespace Views::Schedule

#include "moc_TaggedCalendarView.cpp"
