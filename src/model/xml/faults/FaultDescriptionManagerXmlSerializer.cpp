#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"

#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlListInRow.h"

namespace Model::Serialization {

namespace {

// A device-specific text needs a device; one without names none and is dropped.
bool namesADevice(const ::Model::FaultDescription& description) { return description.FaultDeviceID != 0; }

constexpr XmlListShape groupShape{.anyDepth = true, .withinAlways = true, .within = "descriptions"};

} // namespace

} // namespace Model::Serialization

using namespace Model::Serialization; // the helpers the rows name
// A group the document names under "descriptions" replaces the list with the descriptions at any
// depth in it.
MORV_XML_ELEMENT_READ(::Model::FaultDescriptionManager, XmlElementChecks::Present(),
    "data",
    // The trap endpoints under config/snmp/trap/endpoints, the chain written whole; read wherever
    // they stand in the document, none leaving the list as it was.
    listIn<"endpoints", "endpoint", &Record::SnmpEndpoints,
           XmlListShape{.read = XmlListRead::WhenItems, .anywhere = true, .withinAlways = true, .within = "config/snmp/trap"}>(),
    listIn<"generic", "description", &Record::GenericDescriptions, groupShape>(),
    listIn<"specific", "description", &Record::SpecificDescriptions, groupShape>(),
    listIn<"deviceTypeSpecific", "description", &Record::DeviceTypeSpecificDescriptions, groupShape>(),
    listIn<"deviceSpecific", "description", &Record::DeviceSpecificDescriptions, groupShape, nullptr, namesADevice>(),
    listIn<"exceptions", "description", &Record::FaultExceptions, groupShape>());
