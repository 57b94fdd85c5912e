#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

namespace Model::Serialization::Devices {

pugi::xml_node CobranetTransmitterXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return CobranetBundleAttributes::Rows<::Model::Transmitter>("Transmitter").Append(parent, model());
}

void CobranetTransmitterXmlSerializer::LoadXml(pugi::xml_node element)
{
    CobranetBundleAttributes::Rows<::Model::Transmitter>("Transmitter").Read(element, model());
}

} // namespace Model::Serialization::Devices
