#pragma once
#include "model/records/MonitorTest.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "montest" document of one device.
class MonitorTestXmlSerializer : public CalderixXmlSerializer<::Model::Devices::MonitorTest> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
