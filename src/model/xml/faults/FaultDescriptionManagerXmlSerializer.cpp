#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"

#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;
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

} // namespace

pugi::xml_node FaultDescriptionManagerXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& manager = model();
    pugi::xml_node element = parent.append_child("data");
    pugi::xml_node trap = element.append_child("config").append_child("snmp").append_child("trap");
    if (manager.SnmpEndpoints) {
        pugi::xml_node endpoints = trap.append_child("endpoints");
        for (const auto& endpoint : *manager.SnmpEndpoints)
            SnmpEndpointXmlSerializer(endpoint).AppendXml(endpoints);
    }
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
    return element;
}

void FaultDescriptionManagerXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (!element)
        return;
    auto& manager = model();
    QList<::Model::SnmpEndpoint> endpoints;
    for (const pugi::xml_node endpointElement : X::Descendants(element, "endpoint")) {
        SnmpEndpointXmlSerializer reader;
        reader.LoadXml(endpointElement);
        endpoints.append(std::move(reader.model()));
    }
    if (!endpoints.isEmpty())
        manager.SnmpEndpoints = std::move(endpoints);

    const pugi::xml_node descriptions = element.child("descriptions");
    if (!descriptions)
        return;
    for (const DescriptionGroup& group : descriptionGroups) {
        const pugi::xml_node groupElement = descriptions.child(group.element);
        if (!groupElement)
            continue;
        QList<::Model::FaultDescription> list;
        for (const pugi::xml_node descriptionElement : X::Descendants(groupElement, "description")) {
            FaultDescriptionXmlSerializer reader(list.emplace_back());
            reader.LoadXml(descriptionElement);
        }
        manager.*group.list = std::move(list);
    }
}

} // namespace Model::Serialization
