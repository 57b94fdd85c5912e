#pragma once
#include "model/records/ExternalM920Zone.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "ExtM920Zone" element of a remote controller of the older series.
class ExternalM920ZoneXmlSerializer : public CalderixXmlSerializer<::Model::ExternalM920Zone> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
