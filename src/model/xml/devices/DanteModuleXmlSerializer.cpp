#include "model/xml/devices/DanteModuleXmlSerializer.h"

#include "model/xml/devices/DanteReceiverXmlSerializer.h"
#include "model/xml/devices/DanteTransmitterXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::Devices::NetworkInformation;
using ::Model::Devices::SubUnit;

void writeKind(pugi::xml_node element, const SubUnit&, bool) { XmlValues::SetAttribute(element, "Type", u"dante"); }

// A module is a Dante sub-unit with a network of its own, whatever the element leaves out.
void startModule(XmlRowReader&, SubUnit& unit)
{
    unit.SubUnitType = QStringLiteral("dante");
    unit.Network = NetworkInformation();
}

const auto& moduleRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<SubUnit>::Of(
        "DanteModule",
        hook(nullptr, writeKind, startModule),
        attribute("Ip", &SubUnit::Network, &NetworkInformation::IpAddress),
        attribute("Name", &SubUnit::Network, &NetworkInformation::Name),
        attribute("Mac", &SubUnit::Network, &NetworkInformation::MacAddress),
        attribute("Subnet", &SubUnit::Network, &NetworkInformation::SubnetMask),
        attribute("Gateway", &SubUnit::Network, &NetworkInformation::Gateway),
        attribute<XmlForms::SchemaBool>("IsDynamicIp", &SubUnit::Network, &NetworkInformation::IsDynamicIp),
        list<DanteReceiverXmlSerializer>("Receiver", &SubUnit::Receivers),
        list<DanteTransmitterXmlSerializer>("Transmitter", &SubUnit::Transmitters));
    return table;
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Devices::SubUnit> {
    static const auto& table() { return Devices::moduleRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::named(element, "DanteModule", "Incorrect node name"); }
};
template class XmlElementSerializer<::Model::Devices::SubUnit>;

} // namespace Model::Serialization
