// When the actions of an event play, as the event editor previews it.

#include "ui/editors/actions/EventSchedule.h"

#include <gtest/gtest.h>

namespace {

using Controls::EventSchedule;
using T = EventSchedule::Timing;

// Runs lists of timed actions through EventSchedule::Preview and compares the whole text, so line
// order, the space before each line break and the closing dots all count. In a Timing, the first
// value is the delay, the second the interval, the third the number of plays and the fourth the
// label. For delay and interval the sign picks the unit: 2 is two minutes, -30 is thirty seconds.
TEST(EventScheduleTest, PreviewLines)
{
    struct Case {
        const char* Name;
        QList<T> Actions;
        QString Expected;
    };
    // The limit of ten applies before the sorting: all eight plays of A are taken, then two of B,
    // and these ten are put in time order. Sorting all sixteen first would alternate A and B up to
    // minute four.
    const QString eight = QStringLiteral("(00:00:00) : A \n(00:00:00) : B \n(00:01:00) : A \n(00:01:00) : B \n(00:02:00) : A \n"
                                         "(00:03:00) : A \n(00:04:00) : A \n(00:05:00) : A \n(00:06:00) : A \n(00:07:00) : A \n...");
    // The day count appears from 1440 minutes on, which is exactly one day. The last case is
    // -259261 seconds, that is three days plus 61 seconds, hence 3.00:01:01.
    const std::vector<Case> cases{
        {"no actions", {}, QString()},
        {"delay in minutes, interval in seconds", {T{2, -30, 3, QStringLiteral("Fire")}},
         QStringLiteral("(00:02:00) : Fire \n(00:02:30) : Fire \n(00:03:00) : Fire \n")},
        {"unset delay and interval count 0, unset count plays once", {T{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Bell")}},
         QStringLiteral("(00:00:00) : Bell \n")},
        {"no plays, no line", {T{1, 1, 0, QStringLiteral("Quiet")}}, QString()},
        {"25 plays give 10 lines and a cut", {T{0, -1, 25, QStringLiteral("X")}},
         QStringLiteral("(00:00:00) : X \n(00:00:01) : X \n(00:00:02) : X \n(00:00:03) : X \n(00:00:04) : X \n(00:00:05) : X \n"
                        "(00:00:06) : X \n(00:00:07) : X \n(00:00:08) : X \n(00:00:09) : X \n...")},
        {"two actions of 8: all of the first, the first 2 of the second, by time",
         {T{0, 1, 8, QStringLiteral("A")}, T{0, 1, 8, QStringLiteral("B")}}, eight},
        {"equal times keep the event's order", {T{1, 0, 1, QStringLiteral("Second")}, T{0, 0, 1, QStringLiteral("First")},
                                                T{1, 0, 1, QStringLiteral("Third")}},
         QStringLiteral("(00:00:00) : First \n(00:01:00) : Second \n(00:01:00) : Third \n")},
        {"beyond a day the day count shows", {T{1500, 0, 1, QStringLiteral("Late")}, T{1440, 0, 1, QStringLiteral("Day")}},
         QStringLiteral("(1.00:00:00) : Day \n(1.01:00:00) : Late \n")},
        {"three days of seconds", {T{-3 * 86400 - 61, 0, 1, QStringLiteral("Far")}}, QStringLiteral("(3.00:01:01) : Far \n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventSchedule::Preview(c.Actions), c.Expected) << c.Name;
}

} // namespace
