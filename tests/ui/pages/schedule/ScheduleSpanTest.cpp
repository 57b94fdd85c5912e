// The span of each schedule mode, across a daylight-saving change and month ends.

#include "ui/pages/schedule/ScheduleSpan.h"

#include <gtest/gtest.h>

namespace {

using ViewModels::Scheduling::ScheduleSpan;
using Modes = Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes;

TEST(ScheduleSpanTest, EachModeFromToday)
{
    struct Case {
        const char* Name;
        Modes Mode;
        QDate Today, First, Last;
    };
    const Case cases[] = {
        // 2026-03-08 is a Sunday, and the night the clocks go forward in much of North America.
        {"week on a Sunday", Modes::Week, QDate(2026, 3, 8), QDate(2026, 3, 8), QDate(2026, 3, 14)},
        {"week on a Saturday", Modes::Week, QDate(2026, 3, 14), QDate(2026, 3, 8), QDate(2026, 3, 14)},
        {"week across a month end", Modes::Week, QDate(2026, 4, 1), QDate(2026, 3, 29), QDate(2026, 4, 4)},
        {"month in a leap-year February", Modes::Month, QDate(2028, 2, 15), QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {"month of 31 days", Modes::Month, QDate(2026, 3, 31), QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"day", Modes::Day, QDate(2026, 3, 8), QDate(2026, 3, 8), QDate(2026, 3, 8)},
        {"range from a 31st: calendar months", Modes::Range, QDate(2026, 8, 31), QDate(2026, 8, 31), QDate(2027, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto [first, last] = ScheduleSpan(c.Mode, c.Today);
        EXPECT_EQ(first, c.First);
        EXPECT_EQ(last, c.Last);
    }
}

} // namespace
