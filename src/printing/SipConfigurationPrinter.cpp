/*
 * Prints a SIP configuration as a separated heading and one table of property pairs. The rows list
 * drives the table, and its host and port rows are instances of two templates that fetch their
 * server location through one checked helper. The configuration mode overrides or blanks some
 * values, so the printed text can differ from the stored one.
 */
#include "printing/SipConfigurationPrinter.h"

#include "core/tools/IpLocation.h"
#include "printing/PrinterRows.h"

#include <stdexcept>

namespace Printing {

namespace {

using ConfigurationObjects::Telephone::SipConfiguration;
using Types::SipConfigurationModes;
using Location = GUI::Tools::IpLocation;

bool trunking(SipConfiguration& c) { return c.SipConfigurationMode() == SipConfigurationModes::ExternalViaTrunking; }

// The getter and the name used in the failure text are template arguments, so each instance is a
// plain function that fits the value pointer of a PairRow.
template <std::shared_ptr<Location> (SipConfiguration::*location)(), const char* name>
std::shared_ptr<Location> located(SipConfiguration& c)
{
    // The getter may hand out a location of its own making: the pointer keeps it alive.
    auto found = (c.*location)();
    // A missing location is a failure, not an empty cell: it travels out of PrintHtmlString and no
    // later row is written.
    if (!found)
        throw std::invalid_argument(std::string("the SIP configuration has no ") + name);
    return found;
}

// Named arrays are needed here because a string literal cannot be a template argument.
constexpr char proxy[] = "Proxy";
constexpr char backupProxy[] = "BackupProxy";
constexpr char stunServer[] = "StunServer";
constexpr char outboundProxy[] = "OutboundProxy";

template <std::shared_ptr<Location> (SipConfiguration::*location)(), const char* name>
void hostName(QString& sb, SipConfiguration& c)
{
    // The returned pointer lives to the end of this statement, so the location still exists while
    // its host name is read.
    Values::appendText(sb, located<location, name>(c)->HostName());
}

template <std::shared_ptr<Location> (SipConfiguration::*location)(), const char* name>
void port(QString& sb, SipConfiguration& c)
{
    // A location without a port leaves the value empty; only a missing location fails.
    Values::appendOptional(sb, located<location, name>(c)->Port(), Values::appendWhole);
}

constexpr PairRow<SipConfiguration> rows[] = {
    {u"Mode", [](QString& sb, SipConfiguration& c) { Values::appendMemberName(sb, c.SipConfigurationMode()); }},
    {u"DTMF Type",
     [](QString& sb, SipConfiguration& c) {
         // Under trunking the stored DTMF type is not read and Rfc2833 is printed; the transport
         // row below does the same with Udp.
         Values::appendMemberName(sb, trunking(c) ? Types::DtmfTypes::Rfc2833 : c.DtmfType());
     }},
    {u"Pbx IP", hostName<&SipConfiguration::Proxy, proxy>},
    {u"Pbx Port", port<&SipConfiguration::Proxy, proxy>},
    {u"Backup Pbx Ip", hostName<&SipConfiguration::BackupProxy, backupProxy>},
    {u"Backup Pbx Port", port<&SipConfiguration::BackupProxy, backupProxy>},
    {u"Stun Ip", hostName<&SipConfiguration::StunServer, stunServer>},
    {u"Stun Port", port<&SipConfiguration::StunServer, stunServer>},
    {u"Outbound Ip", hostName<&SipConfiguration::OutboundProxy, outboundProxy>},
    {u"Outbound Port", port<&SipConfiguration::OutboundProxy, outboundProxy>},
    {u"Sip Transport Type",
     [](QString& sb, SipConfiguration& c) {
         Values::appendMemberName(sb, trunking(c) ? Types::SipTransportTypes::Udp : c.SipTransportType());
     }},
    {u"User Domain",
     [](QString& sb, SipConfiguration& c) {
         // The mode is tested inside the writer, so in other modes the label stays with an empty
         // value and the pairs after it keep their places.
         if (c.SipConfigurationMode() == SipConfigurationModes::ExternalViaExtensions)
             Values::appendText(sb, c.UserDomain());
     }},
    {u"Registration Time",
     [](QString& sb, SipConfiguration& c) { Values::appendWhole(sb, c.RegistrationTimeoutSeconds()); }},
};

} // namespace

void SipConfigurationPrinter::PrintHtmlString(QString& sb)
{
    PrintableHtmlExtensions::Header(sb, 2, Html::Markup(u"SIP Configuration"), true);
    BuildPropertyPairsTable<SipConfiguration>(sb, Model(), rows);
}

} // namespace Printing
