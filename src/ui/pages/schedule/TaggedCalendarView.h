#pragma once
// The month calendar of the schedule: each date cell shows the colour tags of the tone templates
// applied on it, read from an index that the owner builds once per month shown. UI thread only.

#include "ui/pages/schedule/CalendarTags.h"

#include <QCalendarWidget>

namespace Views::Schedule {

class TaggedCalendarView : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TaggedCalendarView(QWidget* parent = nullptr);

    /// A span of dates that holds every date the current month page shows.
    std::pair<QDate, QDate> ShownSpan() const;
    const QHash<QDate, QList<CalendarTag>>& Tags() const { return m_tags; }
    void SetTags(QHash<QDate, QList<CalendarTag>> tags);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    QHash<QDate, QList<CalendarTag>> m_tags;
};

} // namespace Views::Schedule
