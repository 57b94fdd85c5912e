#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"

#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

using X = XmlValues;
using Manager = ::Model::FaultDescriptionManager;
using DescriptionList = std::optional<QList<::Model::FaultDescription>>;

namespace {

// The groups of "descriptions" in the order they are written.
struct DescriptionGroup {
    const char* element;
    DescriptionList Manager::*list;
};

constexpr DescriptionGroup descriptionGroups[] = {
    {"generic", &Manager::GenericDescriptions},
    {"specific", &Manager::SpecificDescriptions},
    {"deviceTypeSpecific", &Manager::DeviceTypeSpecificDescriptions},
    {"deviceSpecific", &Manager::DeviceSpecificDescriptions},
    {"exceptions", &Manager::FaultExceptions},
};

bool isDeviceSpecificGroup(const DescriptionGroup& group)
{
    return group.list == &Manager::DeviceSpecificDescriptions;
}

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

void writeDescriptions(pugi::xml_node element, const Manager& manager, bool)
{
    pugi::xml_node descriptions = element.append_child("descriptions");
    for (const DescriptionGroup& group : descriptionGroups) {
        const DescriptionList& list = manager.*group.list;
        if (!list)
            continue;
        pugi::xml_node groupElement = descriptions.append_child(group.element);
        for (const auto& description : *list) {
            // A device-specific text needs a device; one without names none and is dropped.
            if (isDeviceSpecificGroup(group) && description.FaultDeviceID == 0)
                continue;
            FaultDescriptionXmlSerializer(description).AppendXml(groupElement);
        }
    }
}

// A group the document names replaces the list with the descriptions at any depth in it.
void readDescriptions(XmlRowReader& reader, Manager& manager)
{
    const pugi::xml_node descriptions = reader.first("descriptions");
    if (!descriptions)
        return;
    for (const DescriptionGroup& group : descriptionGroups) {
        const pugi::xml_node groupElement = descriptions.child(group.element);
        if (!groupElement)
            continue;
        QList<::Model::FaultDescription> list;
        for (const pugi::xml_node descriptionElement : X::Descendants(groupElement, "description"))
            FaultDescriptionXmlSerializer(list.emplace_back()).LoadXml(descriptionElement);
        manager.*group.list = std::move(list);
    }
}

const auto& managerRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Manager>::Of("data", hook("config", writeEndpoints, readEndpoints),
                                                       hook("descriptions", writeDescriptions, readDescriptions));
    return table;
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT_OF_READ(::Model::FaultDescriptionManager, Model::Serialization::managerRows(), Model::Serialization::XmlElementChecks::Present());
