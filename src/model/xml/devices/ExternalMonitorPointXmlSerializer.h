#pragma once
#include "model/records/ExternalMonitorPoint.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "point" element of an external monitor point.
class ExternalMonitorPointXmlSerializer : public CalderixXmlSerializer<::Model::Devices::ExternalMonitorPoint> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
