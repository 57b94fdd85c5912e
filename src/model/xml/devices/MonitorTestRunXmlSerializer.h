#pragma once
#include "model/records/MonitorTestRun.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "test" element of one run, its measurements grouped in one "point" per zone.
class MonitorTestRunXmlSerializer : public CalderixXmlSerializer<::Model::Devices::MonitorTestRun> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
