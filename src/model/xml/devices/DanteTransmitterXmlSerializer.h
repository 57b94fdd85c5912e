#pragma once
#include "model/records/DanteTransmitter.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Transmitter" element of a Dante module.
class DanteTransmitterXmlSerializer : public CalderixXmlSerializer<::Model::Devices::DanteTransmitter> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
