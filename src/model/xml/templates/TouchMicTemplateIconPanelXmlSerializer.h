#pragma once
#include "model/records/TouchMicTemplateIconPanel.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "object" element of a icon panel with its "icons".
class TouchMicTemplateIconPanelXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplateIconPanel> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;

    TouchMicTemplateObjectXmlSerializer ObjectSerializer{model()};
};

} // namespace Model::Serialization::MicTemplates
