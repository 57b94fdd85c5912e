#include "printing/OzdControllerPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::OzdController;

constexpr PairRow<OzdController> rows[] = {
    {u"Backup IP Address", [](QString& sb, OzdController& c) { Values::appendText(sb, c.BackupIPAddress()); }},
    {u"Bridge Device ID",
     [](QString& sb, OzdController& c) { Values::appendOptional(sb, c.BridgeDeviceID(), Values::appendWhole); }},
    {u"Remote Tx", [](QString& sb, OzdController& c) { Values::appendWhole(sb, c.RemoteTx()); }},
    {u"System Number", [](QString& sb, OzdController& c) { Values::appendWhole(sb, c.SystemNumber()); }},
};

} // namespace

void OzdControllerPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<OzdController>(sb, Model(), rows);
}

} // namespace Printing
