#include "model/xml/devices/DanteModuleXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/DanteReceiverXmlSerializer.h"
#include "model/xml/devices/DanteTransmitterXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

template <class Reader, class Channel> std::optional<QList<Channel>> readChannels(pugi::xml_node element, const char* name)
{
    QList<Channel> channels;
    for (const pugi::xml_node child : element.children(name)) {
        Reader reader;
        reader.LoadXml(child);
        channels.append(std::move(reader.model()));
    }
    if (channels.isEmpty())
        return std::nullopt;
    return channels;
}

} // namespace

pugi::xml_node DanteModuleXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& unit = model();
    pugi::xml_node element = parent.append_child("DanteModule");
    X::SetAttribute(element, "Type", u"dante");
    if (const auto& network = unit.Network) {
        A::SetText(element, "Ip", network->IpAddress);
        A::SetText(element, "Name", network->Name);
        A::SetText(element, "Mac", network->MacAddress);
        A::SetText(element, "Subnet", network->SubnetMask);
        A::SetText(element, "Gateway", network->Gateway);
        A::SetSchemaBool(element, "IsDynamicIp", network->IsDynamicIp);
    }
    if (unit.Receivers)
        for (const auto& receiver : *unit.Receivers)
            DanteReceiverXmlSerializer(receiver).AppendXml(element);
    if (unit.Transmitters)
        for (const auto& transmitter : *unit.Transmitters)
            DanteTransmitterXmlSerializer(transmitter).AppendXml(element);
    return element;
}

void DanteModuleXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "DanteModule") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node name"), QStringLiteral("el"));
    auto& unit = model();
    unit.SubUnitType = QStringLiteral("dante");
    ::Model::Devices::NetworkInformation network;
    network.IpAddress = X::ReadAttributeValue(element, "Ip");
    network.Name = X::ReadAttributeValue(element, "Name");
    network.MacAddress = X::ReadAttributeValue(element, "Mac");
    network.SubnetMask = X::ReadAttributeValue(element, "Subnet");
    network.Gateway = X::ReadAttributeValue(element, "Gateway");
    network.IsDynamicIp = X::ReadBool(element, "IsDynamicIp").value_or(false);
    unit.Network = std::move(network);
    if (auto receivers = readChannels<DanteReceiverXmlSerializer, ::Model::Devices::DanteReceiver>(element, "Receiver"))
        unit.Receivers = std::move(receivers);
    if (auto transmitters =
            readChannels<DanteTransmitterXmlSerializer, ::Model::Devices::DanteTransmitter>(element, "Transmitter"))
        unit.Transmitters = std::move(transmitters);
}

} // namespace Model::Serialization::Devices
