#pragma once
#include "model/records/Receiver.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Receiver" element of a CobraNet bundle.
class CobranetReceiverXmlSerializer : public CalderixXmlSerializer<::Model::Receiver> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
