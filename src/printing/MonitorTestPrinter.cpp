#include "printing/MonitorTestPrinter.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "printing/PrinterRows.h"

#include <stdexcept>

namespace Printing {

namespace {

using ConfigurationObjects::Devices::Interfaces::IMonitorTestRun;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry;
using Run = IMonitorTestRun;
using Entry = IMonitorTestSubEntry;

void appendTime(QString& sb, const std::optional<Model::TimeSpan>& time)
{
    Values::appendOptional(sb, time, Values::appendTimeSpan);
}

void appendOptionalNumber(QString& sb, const std::optional<double>& value)
{
    Values::appendOptional(sb, value, Values::appendNumber);
}

constexpr PairRow<Run> runRows[] = {
    {u"Sequence", [](QString& sb, Run& r) { Values::appendWhole(sb, r.Sequence()); }},
    {u"Schedule Enabled", [](QString& sb, Run& r) { Values::appendBool(sb, r.ScheduleEnabled()); }},
    {u"Start Time", [](QString& sb, Run& r) { appendTime(sb, r.StartTime()); }},
    {u"End Time", [](QString& sb, Run& r) { appendTime(sb, r.EndTime()); }},
    {u"Days of Week", [](QString& sb, Run& r) { Values::appendText(sb, Html::Text(r.DaysOfWeek())); }},
    {u"Interval", [](QString& sb, Run& r) { Values::appendWhole(sb, r.Interval()); }},
};

constexpr Column<Entry> entryColumns[] = {
    {u"Zone",
     [](QString& sb, Entry& e) {
         appendDisplayStringOf(sb, e.Zone());
     }},
    {u"Point Type", [](QString& sb, Entry& e) { Values::appendText(sb, Html::Text(e.PointName())); }},
    {u"External",
     [](QString& sb, Entry& e) {
         appendDisplayStringOf(sb, e.Point());
     }},
    {u"Enabled", [](QString& sb, Entry& e) { Values::appendBool(sb, e.IsEnabled()); }},
    {u"Set", [](QString& sb, Entry& e) { appendOptionalNumber(sb, e.SetValue()); }},
    {u"Test", [](QString& sb, Entry& e) { appendOptionalNumber(sb, e.TestValue()); }},
    {u"Deviation", [](QString& sb, Entry& e) { appendOptionalNumber(sb, e.Deviation()); }},
};

} // namespace

void MonitorTestPrinter::PrintHtmlString(QString& sb)
{
    auto* owner = Model().Owner();
    if (owner == nullptr)
        throw std::runtime_error("a monitor test has no device");
    PrintableHtmlExtensions::Header(
        sb, 2,
        [&](QString& out) {
            out.append(u"MonTest for Device ID: ");
            Values::appendWhole(out, owner->ID());
        },
        true);
    for (const auto& run : Model().TestRuns()) {
        if (!run)
            continue;
        PrintableHtmlExtensions::Header(
            sb, 3,
            [&](QString& out) {
                Values::appendText(out, run->Name());
                out.append(u' ');
                Values::appendOptional(out, run->Frequency(), Values::appendWhole);
                out.append(u"Hz");
            },
            false);
        BuildPropertyPairsTable<Run>(sb, *run, runRows);
        BuildObjectsTable<Entry>(sb, 3, Html::Markup(u"Sub Entries"), &run->SubEntries(), entryColumns);
    }
}

} // namespace Printing
