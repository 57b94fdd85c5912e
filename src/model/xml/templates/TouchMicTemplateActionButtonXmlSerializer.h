#pragma once
#include "model/records/TouchMicTemplateActionButton.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "object" element of a action button.
class TouchMicTemplateActionButtonXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplateActionButton> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;

    TouchMicTemplateObjectXmlSerializer ObjectSerializer{model()};
};

} // namespace Model::Serialization::MicTemplates
