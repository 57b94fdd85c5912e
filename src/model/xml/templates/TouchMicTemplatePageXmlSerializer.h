#pragma once
#include "model/records/TouchMicTemplatePage.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "template_page" element with its "objects", kind by kind.
class TouchMicTemplatePageXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplatePage> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // A kind without objects in "objects" gets an absent list. Raises what the object readers raise.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
