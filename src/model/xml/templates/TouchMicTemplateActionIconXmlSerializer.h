#pragma once
#include "model/records/TouchMicTemplateActionIcon.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "icon" element of an icon panel.
class TouchMicTemplateActionIconXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplateActionIcon> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
