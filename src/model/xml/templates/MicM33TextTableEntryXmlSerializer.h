#pragma once
#include "model/records/MicM33TextTableEntry.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "text_entry" element: one LCD text.
class MicM33TextTableEntryXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::MicM33TextTableEntry> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
