#pragma once
#include "model/records/VisScreenMessage.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "VisScreenMessage" element; its values are value elements.
class VisScreenMessageXmlSerializer : public CalderixXmlSerializer<::Model::VisScreenMessage> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
