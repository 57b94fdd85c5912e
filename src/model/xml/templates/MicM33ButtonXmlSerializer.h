#pragma once
#include "model/records/MicM33Button.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "button" element of a button/LCD template.
class MicM33ButtonXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::MicM33Button> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
