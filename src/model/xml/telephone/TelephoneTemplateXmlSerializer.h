#pragma once
#include "model/records/TelephoneTemplate.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "telephone_template" element: the menu's prompts and its top-level key-press nodes.
class TelephoneTemplateXmlSerializer : public CalderixXmlSerializer<::Model::TelephoneTemplate> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The node list is replaced only when the element has nodes.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
