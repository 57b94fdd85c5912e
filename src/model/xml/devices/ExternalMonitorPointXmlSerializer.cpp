#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node ExternalMonitorPointXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& point = model();
    pugi::xml_node element = parent.append_child("point");
    A::SetNumber(element, "id", point.Id);
    A::SetText(element, "type", point.PointType);
    A::SetOptional(element, "zone_id", point.ZoneId);
    A::SetText(element, "description", point.Description);
    return element;
}

void ExternalMonitorPointXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& point = model();
    point.Id = X::ReadInt(element, "id").value_or(0);
    point.PointType = X::ReadAttributeValue(element, "type");
    point.Description = X::ReadAttributeValue(element, "description");
    point.ZoneId = X::ReadInt(element, "zone_id");
}

} // namespace Model::Serialization::Devices
