#include "model/xml/devices/CobranetReceiverXmlSerializer.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

namespace Model::Serialization::Devices {

pugi::xml_node CobranetReceiverXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return CobranetBundleAttributes::Append(parent, "Receiver", model());
}

void CobranetReceiverXmlSerializer::LoadXml(pugi::xml_node element) { CobranetBundleAttributes::Load(element, model()); }

} // namespace Model::Serialization::Devices
