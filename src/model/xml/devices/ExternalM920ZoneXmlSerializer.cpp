#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node ExternalM920ZoneXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& zone = model();
    pugi::xml_node element = parent.append_child("ExtM920Zone");
    A::SetNumber(element, "ID", zone.ID);
    A::SetText(element, "Description", zone.Description);
    A::SetOptional(element, "NodeID", zone.NodeID);
    A::SetOptional(element, "EntryCode", zone.EntryCode);
    return element;
}

void ExternalM920ZoneXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& zone = model();
    if (const auto id = X::ReadInt(element, "ID"))
        zone.ID = *id;
    zone.Description = X::ReadAttributeValue(element, "Description");
    zone.NodeID = X::ReadInt(element, "NodeID");
    zone.EntryCode = X::ReadInt(element, "EntryCode");
}

} // namespace Model::Serialization::Devices
