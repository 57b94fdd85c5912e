#include "model/xml/devices/DanteTransmitterXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

namespace Model::Serialization::Devices {

pugi::xml_node DanteTransmitterXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return DanteChannelAttributes::Append(parent, "Transmitter", model());
}

void DanteTransmitterXmlSerializer::LoadXml(pugi::xml_node element)
{
    DanteChannelAttributes::Load(element, "Transmitter", "Invalid node type", model());
}

} // namespace Model::Serialization::Devices
