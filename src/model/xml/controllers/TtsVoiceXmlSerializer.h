#pragma once
#include "model/records/TtsVoice.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "voice" element of an installed text-to-speech voice; its values are child elements with text.
class TtsVoiceXmlSerializer : public CalderixXmlSerializer<::Model::TtsVoice> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
