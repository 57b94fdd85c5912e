#include "printing/MorvSkerritPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::MorvSkerrit;

constexpr PairRow<MorvSkerrit> rows[] = {
    {u"Cobranet Device IP", [](QString& sb, MorvSkerrit& c) { Values::appendText(sb, c.CobranetDeviceIP()); }},
};

} // namespace

void MorvSkerritPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<MorvSkerrit>(sb, Model(), rows);
}

} // namespace Printing
