#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node RemoteMorvSystemXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& system = model();
    pugi::xml_node element = parent.append_child("system");
    A::SetText(element, "ipaddress", system.IpAddress);
    A::SetText(element, "soundcardip", system.SoundCardIP);
    A::SetNumber(element, "number", system.SystemNumber);
    A::SetBool(element, "monitor", system.Monitor);
    A::SetSchemaBool(element, "alive", system.IsAlive);
    A::SetSchemaBool(element, "active", system.MorvActive);
    return element;
}

void RemoteMorvSystemXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& system = model();
    if (const auto address = X::ReadAttributeValue(element, "ipaddress"))
        system.IpAddress = address;
    if (const auto address = X::ReadAttributeValue(element, "soundcardip"))
        system.SoundCardIP = address;
    if (const auto number = X::ReadUint(element, "number"))
        system.SystemNumber = *number;
    if (const auto monitor = X::ReadBool(element, "monitor"))
        system.Monitor = *monitor;
    if (const auto alive = X::ReadBool(element, "alive"))
        system.IsAlive = *alive;
    if (const auto active = X::ReadBool(element, "active"))
        system.MorvActive = *active;
}

} // namespace Model::Serialization
