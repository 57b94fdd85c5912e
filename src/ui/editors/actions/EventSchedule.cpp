#include "ui/editors/actions/EventSchedule.h"

#include "config/actions/MorvAction.h"

#include <algorithm>

namespace Controls {

qint64 EventSchedule::Seconds(const std::optional<qint32>& value)
{
    if (!value)
        return 0;
    return *value >= 0 ? qint64{*value} * 60 : -qint64{*value};
}

QList<EventSchedule::EventActionStruct> EventSchedule::Lines(const QList<Timing>& actions, bool* truncated)
{
    bool cut = false;
    QList<EventActionStruct> lines;
    for (const Timing& action : actions) {
        const qint64 start = Seconds(action.StartDelay);
        const qint64 interval = Seconds(action.RepeatInterval);
        int count = action.PlayCount.value_or(1);
        if (count > MaxLines) {
            count = MaxLines;
            cut = true;
        }
        for (int i = 0; i < count; ++i)
            lines.append({start + interval * i, action.Text});
    }
    if (lines.size() > MaxLines) {
        lines.resize(MaxLines);
        cut = true;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const EventActionStruct& a, const EventActionStruct& b) { return a.Timing < b.Timing; });
    if (truncated)
        *truncated = cut;
    return lines;
}

QString EventSchedule::TimeText(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 rest = seconds % 86400;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                             .arg((rest / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(rest % 60, 2, 10, QLatin1Char('0'));
    return days > 0 ? QString::number(days) + u'.' + time : time;
}

QString EventSchedule::Preview(const QList<Timing>& actions)
{
    bool truncated = false;
    QString text;
    for (const EventActionStruct& line : Lines(actions, &truncated))
        text += u'(' + TimeText(line.Timing) + QStringLiteral(") : ") + line.Text + QStringLiteral(" \n");
    if (truncated)
        text += QStringLiteral("...");
    return text;
}

QString EventSchedule::Preview(const QList<std::shared_ptr<ConfigurationObjects::MorvAction>>& actions)
{
    QList<Timing> timings;
    for (const auto& action : actions) {
        if (!action)
            continue;
        const auto count = action->PlayCount();
        timings.append({action->StartDelay(), action->RepeatInterval(), count ? std::optional<int>(*count) : std::nullopt,
                        action->DisplayString()});
    }
    return Preview(timings);
}

} // namespace Controls
