#pragma once
#include "model/records/MicM33Template.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::MicM33Template>;

namespace Model::Serialization::MicTemplates {

// The button/LCD station template: the full "mic_template" element, and the condensed
// "template" element of the root document, which carries only the ID and the name. Reads a
// "mic_template" element, an element holding one (the first is read), or the condensed form.
class MicM33TemplateXmlSerializer : public XmlElementSerializer<::Model::MicTemplates::MicM33Template> {
public:
    using XmlElementSerializer::XmlElementSerializer;

    // A template without a name has no "Desc" child in this form either.
    pugi::xml_node AppendCondensedXml(pugi::xml_node parent) const;
    pugi::xml_document BuildCondensedXml() const;
};

} // namespace Model::Serialization::MicTemplates
