#include "printing/OzdSkerritPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::OzdSkerrit;

constexpr PairRow<OzdSkerrit> rows[] = {
    {u"Cobranet Device IP", [](QString& sb, OzdSkerrit& c) { Values::appendText(sb, c.CobranetDeviceIP()); }},
};

} // namespace

void OzdSkerritPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<OzdSkerrit>(sb, Model(), rows);
}

} // namespace Printing
