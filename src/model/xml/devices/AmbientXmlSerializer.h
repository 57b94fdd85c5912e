#pragma once
#include "model/records/Ambient.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Ambient" element of a zone; a "response" wrapper is read through.
class AmbientXmlSerializer : public CalderixXmlSerializer<::Model::Devices::Ambient> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
