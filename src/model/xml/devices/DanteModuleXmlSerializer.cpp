/*
 * Maps a Dante sub-unit to a `DanteModule` element: its network settings as attributes, its
 * channels as child elements written and read by serializers of their own. A hook without an
 * element name marks the kind when writing and prepares the record when reading.
 */
#include "model/xml/devices/DanteModuleXmlSerializer.h"

#include "model/xml/devices/DanteReceiverXmlSerializer.h"
#include "model/xml/devices/DanteTransmitterXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::Devices::NetworkInformation;
using ::Model::Devices::SubUnit;

// Writes the fixed kind, whatever `SubUnitType` the record holds; reading sets the same text
// without looking at the attribute.
void writeKind(pugi::xml_node element, const SubUnit&, bool) { XmlValues::SetAttribute(element, "Type", u"dante"); }

// A module is a Dante sub-unit with a network of its own, whatever the element leaves out.
void startModule(XmlRowReader&, SubUnit& unit)
{
    // Replaces the whole network, so values from an earlier load do not linger.
    unit.SubUnitType = QStringLiteral("dante");
    unit.Network = NetworkInformation();
}

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
// The hook stands ahead of the network rows because `startModule` would wipe out anything they had
// already read.
MORV_XML_ELEMENT_READ(::Model::Devices::SubUnit, XmlElementChecks::Named("DanteModule", "Incorrect node name"),
    "DanteModule",
    hook(nullptr, writeKind, startModule),
    attribute("Ip", &Record::Network, &NetworkInformation::IpAddress),
    attribute("Name", &Record::Network, &NetworkInformation::Name),
    attribute("Mac", &Record::Network, &NetworkInformation::MacAddress),
    attribute("Subnet", &Record::Network, &NetworkInformation::SubnetMask),
    attribute("Gateway", &Record::Network, &NetworkInformation::Gateway),
    attribute<XmlForms::SchemaBool>("IsDynamicIp", &Record::Network, &NetworkInformation::IsDynamicIp),
    list<DanteReceiverXmlSerializer>("Receiver", &Record::Receivers),
    list<DanteTransmitterXmlSerializer>("Transmitter", &Record::Transmitters));
