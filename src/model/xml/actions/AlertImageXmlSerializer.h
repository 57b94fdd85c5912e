#pragma once
#include "model/records/AlertImage.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "alertimage" element.
class AlertImageXmlSerializer : public CalderixXmlSerializer<::Model::AlertImage> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
