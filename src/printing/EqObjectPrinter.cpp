#include "printing/EqObjectPrinter.h"

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;

/// The band's cells after its running number, which the table counts itself.
constexpr Column<IEQBand> bandColumns[] = {
    {u"Type", [](QString& sb, IEQBand& b) { Values::appendMemberName(sb, b.Type()); }},
    {u"Class",
     [](QString& sb, IEQBand& b) {
         Values::appendOptional(sb, b.Class(), [](QString& out, Types::EQClass c) { Values::appendMemberName(out, c); });
     }},
    {u"Bandwidth", [](QString& sb, IEQBand& b) { Values::appendOptional(sb, b.Bandwidth(), Values::appendNumber); }},
    {u"Center Freq", [](QString& sb, IEQBand& b) { Values::appendOptional(sb, b.CenterFrequency(), Values::appendWhole); }},
    {u"Gain", [](QString& sb, IEQBand& b) { Values::appendOptional(sb, b.Gain(), Values::appendNumber); }},
    {u"Slope", [](QString& sb, IEQBand& b) { Values::appendOptional(sb, b.Slope(), Values::appendWhole); }},
};

} // namespace

void EqObjectPrinter::PrintHtmlString(QString& sb)
{
    auto& eq = Model();
    auto* zone = eq.EqOwner();
    auto* device = eq.EQDevice();
    PrintableHtmlExtensions::Header(
        sb, 2,
        [&](QString& out) {
            out.append(u"EQ for ");
            appendDisplayStringOf(out, zone);
            out.append(u" (");
            if (device)
                Values::appendWhole(out, device->ID());
            out.append(u':');
            if (zone)
                Values::appendWhole(out, zone->ID());
            out.append(u')');
        },
        true);
    const auto& bands = eq.Bands();
    if (bands.isEmpty())
        return;
    PrintableHtmlExtensions::Header(sb, 3, Html::Markup(u"EQ Bands"), false);
    PrintableHtmlExtensions::BuildTable(sb, [&] {
        static constexpr Html::Markup titles[] = {u"Number", u"Type", u"Class", u"Bandwidth", u"Center Freq", u"Gain", u"Slope"};
        PrintableHtmlExtensions::AddTableHeaderRow(sb, titles);
        qint64 number = 0;
        for (const auto& band : bands) {
            if (!band)
                continue;
            PrintableHtmlExtensions::OpenTableRow(sb);
            const PrintableHtmlExtensions::CloseOnExit close(sb, u"</tr>");
            PrintableHtmlExtensions::BuildTableCell(sb, [&](QString& out) { Values::appendWhole(out, ++number); });
            for (const auto& column : bandColumns)
                PrintableHtmlExtensions::BuildTableCell(sb, [&](QString& out) { column.cell(out, *band); });
        }
    });
}

} // namespace Printing
