/*
 * Prints a RemoteMorvController as the ControllerPrinter output, then a table built from the rows
 * list, then its RTP transmitters.
 */
#include "printing/RemoteMorvControllerPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::RemoteMorvController;

// Remote Tx keeps its label with an empty value when unset, while the two IDs drop out whole.
// Their writers dereference the optional, which holds only because the printed condition is
// checked first.
constexpr PairRow<RemoteMorvController> rows[] = {
    {u"Remote Tx",
     [](QString& sb, RemoteMorvController& c) { Values::appendOptional(sb, c.RemoteTx(), Values::appendWhole); }},
    {u"System Number", [](QString& sb, RemoteMorvController& c) { Values::appendWhole(sb, c.SystemNumber()); }},
    {u"Bridge Device ID", [](QString& sb, RemoteMorvController& c) { Values::appendWhole(sb, *c.BridgeDeviceID()); },
     [](RemoteMorvController& c) { return Values::isSet(c.BridgeDeviceID()); }},
    {u"Skerrit ID", [](QString& sb, RemoteMorvController& c) { Values::appendWhole(sb, *c.SkerritID()); },
     [](RemoteMorvController& c) { return Values::isSet(c.SkerritID()); }},
};

} // namespace

void RemoteMorvControllerPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<RemoteMorvController>(sb, Model(), rows);
    PrintRtpTransmitters(sb, Model());
}

} // namespace Printing
