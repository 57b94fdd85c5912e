#pragma once
// When the actions of an event play: one line per start, "(<time>) : <action> " and a line feed,
// in time order, at most ten lines with "..." after a cut. Plain functions, so the rules are
// checked without an event.

#include "config/Forward.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Controls {

class EventSchedule {
public:
    EventSchedule() = delete;

    /// The most lines a preview shows.
    static constexpr int MaxLines = 10;

    /// What the preview reads of one action. Delays and intervals of zero or more count minutes;
    /// a negative value counts seconds (its magnitude).
    struct Timing {
        std::optional<qint32> StartDelay;
        std::optional<qint32> RepeatInterval;
        /// One play when unset.
        std::optional<int> PlayCount;
        QString Text;
    };

    /// One line of the preview: seconds from the start of the event, and the action's text.
    struct EventActionStruct {
        qint64 Timing = 0;
        QString Text;
    };

    static QString Preview(const QList<Timing>& actions);
    static QString Preview(const QList<std::shared_ptr<ConfigurationObjects::MorvAction>>& actions);
    /// The lines, sorted by time, and whether some were cut.
    static QList<EventActionStruct> Lines(const QList<Timing>& actions, bool* truncated = nullptr);
    /// "hh:mm:ss", with the day count and "." in front from one day on.
    static QString TimeText(qint64 seconds);
    /// A delay or interval as seconds.
    static qint64 Seconds(const std::optional<qint32>& value);
};

} // namespace Controls
