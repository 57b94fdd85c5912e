#pragma once
#include "model/records/LanguageEntry.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "Language" element of the "languages" section.
class LanguageEntryXmlSerializer : public CalderixXmlSerializer<::Model::LanguageEntry> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
