#pragma once
#include "model/records/NoiseSensor.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Sensor" element of a noise-sensor group.
class NoiseSensorXmlSerializer : public CalderixXmlSerializer<::Model::NoiseSensor> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
