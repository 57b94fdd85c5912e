#include "printing/ZoneGroupPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::ZoneGroup;

constexpr PairRow<ZoneGroup> rows[] = {
    {u"Description", [](QString& sb, ZoneGroup& g) { Values::appendText(sb, g.Description()); }},
    {u"ID", [](QString& sb, ZoneGroup& g) { Values::appendWhole(sb, g.ID()); }},
    {u"Zone IDs", [](QString& sb, ZoneGroup& g) { Values::appendText(sb, Html::Text(g.ZoneString())); },
     [](ZoneGroup& g) { return !Values::isBlank(g.ZoneString()); }},
    {u"Remote Zone Groups",
     [](QString& sb, ZoneGroup& g) { Values::appendText(sb, Html::Text(g.RemoteZoneGroupString())); },
     [](ZoneGroup& g) { return !Values::isBlank(g.RemoteZoneGroupString()); }},
};

} // namespace

void ZoneGroupPrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<ZoneGroup>(sb, Model(), rows);
}

} // namespace Printing
