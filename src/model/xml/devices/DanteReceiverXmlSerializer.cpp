#include "model/xml/devices/DanteReceiverXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

namespace Model::Serialization::Devices {

pugi::xml_node DanteReceiverXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return DanteChannelAttributes::Append(parent, "Receiver", model());
}

void DanteReceiverXmlSerializer::LoadXml(pugi::xml_node element)
{
    DanteChannelAttributes::Load(element, "Receiver", "Incorrect node name", model());
}

} // namespace Model::Serialization::Devices
