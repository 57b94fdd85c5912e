#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"

#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlListInRow.h"

namespace Model::Serialization {

using X = XmlValues;
using Manager = ::Model::FaultDescriptionManager;

namespace {

// A device-specific text needs a device; one without names none and is dropped.
bool namesADevice(const ::Model::FaultDescription& description) { return description.FaultDeviceID != 0; }

constexpr XmlListShape groupShape{.anyDepth = true, .withinAlways = true, .within = "descriptions"};

// The trap endpoints under config/snmp/trap/endpoints, the chain written whole.
void writeEndpoints(pugi::xml_node element, const Manager& manager, bool)
{
    pugi::xml_node trap = element.append_child("config").append_child("snmp").append_child("trap");
    if (!manager.SnmpEndpoints)
        return;
    pugi::xml_node endpoints = trap.append_child("endpoints");
    for (const auto& endpoint : *manager.SnmpEndpoints)
        SnmpEndpointXmlSerializer(endpoint).AppendXml(endpoints);
}

// Every endpoint of the document, wherever it stands; none leave the list as it was.
void readEndpoints(XmlRowReader& reader, Manager& manager)
{
    QList<::Model::SnmpEndpoint> endpoints;
    for (const pugi::xml_node endpointElement : X::Descendants(reader.element(), "endpoint")) {
        SnmpEndpointXmlSerializer endpointReader;
        endpointReader.LoadXml(endpointElement);
        endpoints.append(std::move(endpointReader.model()));
    }
    if (!endpoints.isEmpty())
        manager.SnmpEndpoints = std::move(endpoints);
}

} // namespace

} // namespace Model::Serialization

using namespace Model::Serialization; // the helpers the rows name
// A group the document names under "descriptions" replaces the list with the descriptions at any
// depth in it.
MORV_XML_ELEMENT_READ(::Model::FaultDescriptionManager, XmlElementChecks::Present(),
    "data",
    hook("config", writeEndpoints, readEndpoints),
    listIn<"generic", "description", &Record::GenericDescriptions, groupShape>(),
    listIn<"specific", "description", &Record::SpecificDescriptions, groupShape>(),
    listIn<"deviceTypeSpecific", "description", &Record::DeviceTypeSpecificDescriptions, groupShape>(),
    listIn<"deviceSpecific", "description", &Record::DeviceSpecificDescriptions, groupShape, nullptr, namesADevice>(),
    listIn<"exceptions", "description", &Record::FaultExceptions, groupShape>());
