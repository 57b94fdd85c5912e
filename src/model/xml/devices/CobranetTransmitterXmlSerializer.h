#pragma once
#include "model/records/Transmitter.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Transmitter" element of a CobraNet bundle.
class CobranetTransmitterXmlSerializer : public CalderixXmlSerializer<::Model::Transmitter> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
