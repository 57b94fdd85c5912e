#include "model/xml/devices/DanteModuleXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/DanteReceiverXmlSerializer.h"
#include "model/xml/devices/DanteTransmitterXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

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

pugi::xml_node DanteModuleXmlSerializer::AppendXml(pugi::xml_node parent) const { return moduleRows().Append(parent, model()); }

void DanteModuleXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "DanteModule") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node name"), QStringLiteral("el"));
    moduleRows().Read(element, model());
}

} // namespace Model::Serialization::Devices
