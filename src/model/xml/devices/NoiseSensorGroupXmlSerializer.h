#pragma once
#include "model/records/NoiseSensorGroup.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "SensorGroup" element of an amplifier frame: at most eight sensors, by number.
class NoiseSensorGroupXmlSerializer : public CalderixXmlSerializer<::Model::NoiseSensorGroup> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
