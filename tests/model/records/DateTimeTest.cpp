/*
 * Checks the text forms of the time span and date types by parsing known strings and by writing
 * known values. Expected values come from the field-wise factories or from plain tick counts, so a
 * parse is compared with a value built without text. A refused input shows as an empty optional,
 * never as an exception. The last test carries a date to Qt's own type and back.
 */
#include "model/records/DateTime.h"
#include "model/records/TimeSpan.h"

#include <gtest/gtest.h>

using Model::DateTime;
using Model::TimeSpan;

TEST(TimeSpan, ParsesTheInvariantForms)
{
    // An empty `ticks` marks a text that must be refused. A tick is a ten-millionth of a second,
    // so ".5" is 5'000'000 ticks, and "1.02" before the first colon is one day and two hours, that
    // is 26 hours. Fraction digits after the seventh are cut off: .123456789 gives 1'234'567,
    // where rounding would give 1'234'568.
    const struct {
        const char* text;
        std::optional<qint64> ticks;
    } cases[] = {
        {"00:00:00", 0},
        {" 7:30 ", TimeSpan::fromHms(7, 30, 0).Ticks()},
        {"1.02:03:04.5", TimeSpan::fromHms(26, 3, 4, 5'000'000).Ticks()},
        {"-00:00:01", -TimeSpan::TicksPerSecond},
        {"3", 3 * TimeSpan::TicksPerDay},
        {"00:00:00.123456789", 1'234'567},
        {"24:00:00", std::nullopt},
        {"10:60", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"99999999", std::nullopt}, // beyond the tick range
    };
    for (const auto& c : cases) {
        const auto parsed = TimeSpan::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed ? std::optional<qint64>(parsed->Ticks()) : std::nullopt, c.ticks) << c.text;
    }
}

TEST(TimeSpan, ConstantFormRoundTripsEveryTick)
{
    // The list stops one above the lowest value, whose magnitude does not fit in a qint64. The
    // lowest value itself is checked below for its text only.
    for (qint64 ticks : {qint64(0), qint64(1), -qint64(1), TimeSpan::TicksPerDay - 1, TimeSpan::TicksPerDay * 10'000 + 123,
                         std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() + 1}) {
        const TimeSpan span(ticks);
        EXPECT_EQ(TimeSpan::parse(span.toString()), span) << span.toString().toStdString();
    }
    EXPECT_EQ(TimeSpan(std::numeric_limits<qint64>::min()).toString(), QStringLiteral("-10675199.02:48:05.4775808"));
}

TEST(DateTime, TextFormsAndKinds)
{
    const DateTime morning = *DateTime::fromParts(1, 1, 1, 8, 0, 0);
    EXPECT_EQ(morning.toUsGeneralString(), QStringLiteral("1/1/0001 8:00:00 AM"));
    // Hour 0 is written as 12 AM and hour 12 as 12 PM. Month and day carry no leading zero, while
    // the year has four digits.
    EXPECT_EQ(DateTime::fromParts(2024, 12, 31, 0, 5, 9)->toUsGeneralString(), QStringLiteral("12/31/2024 12:05:09 AM"));
    EXPECT_EQ(DateTime::fromParts(2024, 7, 4, 12, 0, 0)->toUsGeneralString(), QStringLiteral("7/4/2024 12:00:00 PM"));
    EXPECT_EQ(DateTime::fromParts(2024, 7, 4, 23, 59, 59)->toUsGeneralString(), QStringLiteral("7/4/2024 11:59:59 PM"));

    EXPECT_EQ(DateTime::parse(u" 1/1/0001 8:00:00 AM "), morning);
    EXPECT_EQ(DateTime::parse(u"7/4/2024 12:00:00 AM"), DateTime::fromParts(2024, 7, 4));
    EXPECT_EQ(DateTime::parse(u"07/04/2024 13:30:00"), DateTime::fromParts(2024, 7, 4, 13, 30, 0));
    // The offset is held in minutes: +14:00 is 14 * 60 = 840. One hour more is among the refused
    // texts below, as is an hour of 13 with a PM marker.
    EXPECT_EQ(DateTime::parse(u"2024-07-04T13:30:00+14:00"),
              DateTime::fromParts(2024, 7, 4, 13, 30, 0, 0, DateTime::Kind::Local, 840));
    EXPECT_EQ(DateTime::parse(u"2024-07-04"), DateTime::fromParts(2024, 7, 4));
    for (const char16_t* bad : {u"13/1/2024", u"2/30/2024", u"2024-02-29T24:00:00", u"2023-02-29", u"7/4/2024 13:00:00 PM",
                                u"2024-07-04T10:00:00+15:00", u"tomorrow"})
        EXPECT_EQ(DateTime::parse(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();

    // Leap days and the last representable instant survive the ISO form with their kind.
    for (const DateTime value : {*DateTime::fromParts(2000, 2, 29, 1, 2, 3, 4, DateTime::Kind::Utc),
                                 *DateTime::fromParts(9999, 12, 31, 23, 59, 59, 9'999'999),
                                 *DateTime::fromParts(1600, 3, 1, 0, 0, 0, 0, DateTime::Kind::Local, -720)})
        EXPECT_EQ(DateTime::parseIso(value.toIsoString()), value) << value.toIsoString().toStdString();
}

TEST(DateTime, QDateTimeConversionKeepsKindAndMilliseconds)
{
    // 10 milliseconds become a fraction of 100'000 ticks, at 10'000 ticks each.
    const QDateTime utc(QDate(2024, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);
    const DateTime converted = DateTime::fromQDateTime(utc);
    EXPECT_EQ(converted, DateTime::fromParts(2024, 5, 6, 7, 8, 9, 100'000, DateTime::Kind::Utc));
    EXPECT_EQ(converted.toQDateTime(), utc);
}
