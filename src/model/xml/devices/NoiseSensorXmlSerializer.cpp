#include "model/xml/devices/NoiseSensorXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node NoiseSensorXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& sensor = model();
    pugi::xml_node element = parent.append_child("Sensor");
    A::SetNumber(element, "ID", sensor.ID);
    A::SetText(element, "Description", sensor.Description);
    A::SetOptional(element, "ZoneID", sensor.SensorZoneID);
    return element;
}

void NoiseSensorXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& sensor = model();
    if (const auto id = X::ReadInt(element, "ID"))
        sensor.ID = *id;
    if (const auto description = X::ReadAttributeValue(element, "Description"))
        sensor.Description = description;
    sensor.SensorZoneID = X::ReadInt(element, "ZoneID");
}

} // namespace Model::Serialization::Devices
