#pragma once
#include "model/records/MicM33Template.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The button/LCD station template: the full "mic_template" element, and the condensed
// "template" element of the root document, which carries only the ID and the name.
class MicM33TemplateXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::MicM33Template> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // A template without a name has no "Desc" child in this form either.
    pugi::xml_node AppendCondensedXml(pugi::xml_node parent) const;
    pugi::xml_document BuildCondensedXml() const;
    // Reads a "mic_template" element, an element holding one (the first is read), or the
    // condensed "template" element.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
