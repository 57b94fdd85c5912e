#pragma once
#include "model/records/MicM33ScrollBox.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "scroll_box" element of a button with its "items".
class MicM33ScrollBoxXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::MicM33ScrollBox> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
