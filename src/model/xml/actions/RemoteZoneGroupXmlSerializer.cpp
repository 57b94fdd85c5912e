#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node RemoteZoneGroupXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& remote = model();
    pugi::xml_node element = parent.append_child("RemoteZG");
    if (remote.SystemNumber)
        X::SetAttribute(element, "SystemID", QString::number(*remote.SystemNumber));
    if (remote.ZoneGroupID)
        X::SetAttribute(element, "RemoteZGID", QString::number(*remote.ZoneGroupID));
    if (!X::IsBlank(remote.Name))
        X::SetAttribute(element, "Description", *remote.Name);
    return element;
}

void RemoteZoneGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& remote = model();
    if (const auto system = X::ReadInt(element, "SystemID"))
        remote.SystemNumber = system;
    if (const auto group = X::ReadInt(element, "RemoteZGID"))
        remote.ZoneGroupID = group;
    if (const auto name = X::ReadAttributeValue(element, "Description"))
        remote.Name = name;
}

} // namespace Model::Serialization
