#include "printing/AnnouncementClassPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::AnnouncementClass;

void whole(QString& sb, const std::optional<qint32>& value) { Values::appendOptional(sb, value, Values::appendWhole); }
void flag(QString& sb, const std::optional<bool>& value) { Values::appendOptional(sb, value, Values::appendBool); }

constexpr PairRow<AnnouncementClass> rows[] = {
    {u"Description", [](QString& sb, AnnouncementClass& c) { Values::appendText(sb, c.Description()); }},
    {u"ID", [](QString& sb, AnnouncementClass& c) { Values::appendWhole(sb, c.ID()); }},
    {u"Priority", [](QString& sb, AnnouncementClass& c) { whole(sb, c.Priority()); }},
    {u"Max Time", [](QString& sb, AnnouncementClass& c) { whole(sb, c.MaxTime()); }},
    {u"Partial Activation", [](QString& sb, AnnouncementClass& c) { flag(sb, c.PartialAct()); }},
    {u"Partial Continue", [](QString& sb, AnnouncementClass& c) { flag(sb, c.PartialCont()); }},
    {u"Preempt All", [](QString& sb, AnnouncementClass& c) { flag(sb, c.PreemptAll()); }},
    {u"Preempt Kill", [](QString& sb, AnnouncementClass& c) { flag(sb, c.PreemptKill()); }},
    {u"Ready Time", [](QString& sb, AnnouncementClass& c) { whole(sb, c.ReadyTime()); }},
    {u"Recover Zones", [](QString& sb, AnnouncementClass& c) { flag(sb, c.RecoverZones()); }},
    {u"Warn Time", [](QString& sb, AnnouncementClass& c) { whole(sb, c.WarnTime()); }},
    {u"Strobe Color", [](QString& sb, AnnouncementClass& c) { Values::appendColor(sb, c.StrobeColor()); }},
};

} // namespace

void AnnouncementClassPrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<AnnouncementClass>(sb, Model(), rows);
}

} // namespace Printing
