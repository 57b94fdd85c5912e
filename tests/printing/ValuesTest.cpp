/*
 * Checks the rules that turn single values into report text: numbers, enumerations, colours,
 * dates, times, optional values and escaped text. Each row of the table names a locale, a call
 * that appends to a string and the exact text expected. The test sets that locale for its
 * duration, runs the call on an empty string and compares. Blank texts have a test of their own.
 */
#include "ReportParse.h"
#include "core/types/ScheduleEnumerations.h"
#include "printing/Values.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>

using namespace Printing;

namespace {

/// Pins the locale for one case and restores the test main's one afterwards.
class LocaleScope {
public:
    // The old locale is copied in the initialiser list, before the body replaces the default; a
    // copy taken afterwards would save the new one.
    explicit LocaleScope(const char* name) : m_saved(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

struct ValueCase {
    const char* locale;
    std::function<void(QString&)> rule;
    QString expected;
};

// An enumeration value without a name falls back to its number. Colours put alpha first: red 0A,
// green B0, blue 0C, alpha 80 give "#800AB00C". Twenty-six hours and a second carry into a day,
// "1.02:00:01", and 250 milliseconds are written with seven decimals. Expected dates name their
// locale outright, because this table is built before any case sets one.
const ValueCase valueCases[] = {
    {"en_US", [](QString& sb) { Values::appendWhole(sb, 0); }, "0"},
    {"en_US", [](QString& sb) { Values::appendWhole(sb, 1234567); }, "1234567"},
    {"de_DE", [](QString& sb) { Values::appendWhole(sb, -1234567); }, "-1234567"},
    {"en_US", [](QString& sb) { Values::appendWhole(sb, std::numeric_limits<qint64>::min()); }, "-9223372036854775808"},
    {"en_US", [](QString& sb) { Values::appendNumber(sb, 0.5); }, "0.5"},
    {"en_US", [](QString& sb) { Values::appendNumber(sb, -3.0); }, "-3"},
    {"en_US", [](QString& sb) { Values::appendNumber(sb, 0.1 + 0.2); }, "0.30000000000000004"},
    {"de_DE", [](QString& sb) { Values::appendNumber(sb, 0.5); }, "0,5"},
    {"en_US", [](QString& sb) { Values::appendBool(sb, true); }, "True"},
    {"en_US", [](QString& sb) { Values::appendBool(sb, false); }, "False"},
    {"en_US", [](QString& sb) { Values::appendMemberName(sb, Types::TakeTypes::Chime); }, "Chime"},
    {"en_US", [](QString& sb) { Values::appendMemberName(sb, Types::TakeTypes(3)); }, "3"},
    {"en_US", [](QString& sb) { Values::appendDisplayText(sb, Types::TakeTypes(-7)); }, "-7"},
    {"en_US", [](QString& sb) { Values::appendColor(sb, QColor(255, 0, 0)); }, "#FFFF0000"},
    {"en_US", [](QString& sb) { Values::appendColor(sb, QColor(0x0A, 0xB0, 0x0C, 0x80)); }, "#800AB00C"},
    {"en_US", [](QString& sb) { Values::appendDateTime(sb, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))); },
     QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate(2024, 3, 5), QLocale::ShortFormat) + " "
         + QLocale(QLocale::English, QLocale::UnitedStates).toString(QTime(14, 7, 9), QLocale::LongFormat)},
    {"de_DE", [](QString& sb) { Values::appendDateTime(sb, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))); },
     "05.03.24 14:07:09 " + QLocale(QLocale::German, QLocale::Germany).toString(QTime(14, 7, 9), "t")},
    {"en_US", [](QString& sb) { Values::appendTimeOfDay(sb, QTime(6, 5, 4)); }, "06:05:04"},
    {"en_US", [](QString& sb) { Values::appendTimeOfDay(sb, QTime(6, 5, 4, 250)); }, "06:05:04.2500000"},
    {"en_US", [](QString& sb) { Values::appendTimeSpan(sb, Model::TimeSpan::fromHms(26, 0, 1)); }, "1.02:00:01"},
    {"en_US", [](QString& sb) { Values::appendTimeSpan(sb, Model::TimeSpan::fromHms(0, -1, 0)); }, "-00:01:00"},
    {"en_US", [](QString& sb) { Values::appendOptional(sb, std::optional<qint32>(), Values::appendWhole); }, ""},
    {"en_US", [](QString& sb) { Values::appendOptional(sb, std::optional<qint32>(4), Values::appendWhole); }, "4"},
    {"en_US", [](QString& sb) { Values::appendText(sb, std::optional<QString>()); }, ""},
    {"en_US", [](QString& sb) { Values::appendText(sb, std::optional<QString>("<&>\"'")); }, "&lt;&amp;&gt;&quot;'"},
};

class ValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, WritesTheRulesText)
{
    // Must be a named object: a temporary would restore the old locale before the rule runs.
    const LocaleScope locale(GetParam().locale);
    QString sb;
    GetParam().rule(sb);
    // A rule that writes nothing leaves a null string, which QString treats as equal to the
    // expected empty one.
    EXPECT_EQ(sb, GetParam().expected);
}

// Without a name generator the cases are named by their index, so inserting a row renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Rules, ValueTest, testing::ValuesIn(valueCases));

TEST(ValueTest, BlankTextsAreMissingEmptyOrWhiteSpace)
{
    EXPECT_TRUE(Values::isBlank(std::nullopt));
    EXPECT_TRUE(Values::isBlank(QString()));
    EXPECT_TRUE(Values::isBlank(QStringLiteral("  \t")));
    // White space around a character does not make a text blank.
    EXPECT_FALSE(Values::isBlank(QStringLiteral(" 1 ")));
}

} // namespace
