/*
 * Prints a scheduled action as an object heading and one table of property pairs. The rows list
 * fixes the order of the pairs and decides for each whether it appears. Optional values are tested
 * by the row's condition and only then dereferenced by its writer, so the two must stay together.
 */
#include "printing/ScheduledActionPrinter.h"

#include "config/actions/MorvAction.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Interfaces::IScheduledAction;
using S = IScheduledAction;

/// The weekday digits, Sunday "1" to Saturday "7", in that order.
constexpr bool (S::*weekdays[])() = {&S::Sunday, &S::Monday, &S::Tuesday, &S::Wednesday, &S::Thursday, &S::Friday, &S::Saturday};

void appendDateTime(QString& sb, const std::optional<QDateTime>& value) { Values::appendDateTime(sb, *value); }
// Keeps only the time of day and ignores the date stored with it, while the date rows print both
// parts.
void appendTime(QString& sb, const std::optional<QDateTime>& value) { Values::appendTimeOfDay(sb, value->time()); }

// Description, Enabled, Mode and Days of Week appear for every action; the others need a set
// value, or a non-null action for Action ID.
constexpr PairRow<S> rows[] = {
    {u"Description", [](QString& sb, S& s) { Values::appendText(sb, s.Description()); }},
    {u"Action ID", [](QString& sb, S& s) { Values::appendWhole(sb, s.Action()->ID()); }, [](S& s) { return s.Action() != nullptr; }},
    {u"Enabled", [](QString& sb, S& s) { Values::appendBool(sb, s.Enabled()); }},
    {u"Mode", [](QString& sb, S& s) { Values::appendMemberName(sb, s.Mode()); }},
    {u"Days of Week",
     [](QString& sb, S& s) {
         // The index picks both the getter and its digit, so Monday at index 1 gives "2". Monday,
         // Wednesday and Friday together print "246", and no day at all leaves the value empty.
         for (qsizetype day = 0; day < qsizetype(std::size(weekdays)); ++day)
             if ((s.*weekdays[day])())
                 sb.append(QChar(char16_t(u'1' + day)));
     }},
    {u"Interval", [](QString& sb, S& s) { Values::appendNumber(sb, *s.Interval()); }, [](S& s) { return Values::isSet(s.Interval()); }},
    {u"Day of Month", [](QString& sb, S& s) { Values::appendWhole(sb, *s.MonthlyDayNumber()); },
     [](S& s) { return Values::isSet(s.MonthlyDayNumber()); }},
    {u"Week of Month", [](QString& sb, S& s) { Values::appendWhole(sb, *s.MonthlyWeek()); },
     [](S& s) { return Values::isSet(s.MonthlyWeek()); }},
    {u"Start Date", [](QString& sb, S& s) { appendDateTime(sb, s.StartDate()); }, [](S& s) { return Values::isSet(s.StartDate()); }},
    {u"Stop Date", [](QString& sb, S& s) { appendDateTime(sb, s.StopDate()); }, [](S& s) { return Values::isSet(s.StopDate()); }},
    {u"Start Time", [](QString& sb, S& s) { appendTime(sb, s.StartTime()); }, [](S& s) { return Values::isSet(s.StartTime()); }},
    {u"Stop Time", [](QString& sb, S& s) { appendTime(sb, s.StopTime()); }, [](S& s) { return Values::isSet(s.StopTime()); }},
};

} // namespace

void ScheduledActionPrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<S>(sb, Model(), rows);
}

} // namespace Printing
