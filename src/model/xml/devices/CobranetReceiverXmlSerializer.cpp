#include "model/xml/devices/CobranetReceiverXmlSerializer.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

namespace Model::Serialization::Devices {

pugi::xml_node CobranetReceiverXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return CobranetBundleAttributes::Rows<::Model::Receiver>("Receiver").Append(parent, model());
}

void CobranetReceiverXmlSerializer::LoadXml(pugi::xml_node element)
{
    CobranetBundleAttributes::Rows<::Model::Receiver>("Receiver").Read(element, model());
}

} // namespace Model::Serialization::Devices
