/*
 * Prints a RemoteM710Controller by adding a table of its own pairs and then its RTP transmitters
 * to what ControllerPrinter writes, with the table driven by the constant rows list.
 */
#include "printing/RemoteM710ControllerPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::RemoteM710Controller;

// The controller reports a bridge device only under the transports that use one.
constexpr PairRow<RemoteM710Controller> rows[] = {
    {u"Audio Transport",
     [](QString& sb, RemoteM710Controller& c) { Values::appendMemberName(sb, c.AudioTransport()); }},
    {u"Skerrit IP", [](QString& sb, RemoteM710Controller& c) { Values::appendText(sb, c.SkerritIpAddress()); }},
    {u"System Number", [](QString& sb, RemoteM710Controller& c) { Values::appendWhole(sb, c.SystemNumber()); }},
    {u"Bridge Device ID", [](QString& sb, RemoteM710Controller& c) { Values::appendWhole(sb, *c.BridgeDeviceID()); },
     [](RemoteM710Controller& c) { return Values::isSet(c.BridgeDeviceID()); }},
};

} // namespace

void RemoteM710ControllerPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    // Without a bridge device three pairs remain, so the second table row is padded with two empty
    // cells; with one, four pairs fill two rows.
    BuildPropertyPairsTable<RemoteM710Controller>(sb, Model(), rows);
    PrintRtpTransmitters(sb, Model());
}

} // namespace Printing
