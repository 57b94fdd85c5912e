#pragma once
#include "model/records/TouchMicTemplate.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The stored "mic_template_M61" element of a touch-screen template, and the form sent to the
// station itself.
class TouchMicTemplateXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplate> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // Raises XmlReadError for two alternate templates of one ID and for what the page readers raise.
    void LoadXml(pugi::xml_node element) override;

    // The station's "template" element. Numbers the held record's pages 1, 2, 3 ... first, so
    // the record must be one the serializer may change.
    pugi::xml_document SerializeForMic();
};

} // namespace Model::Serialization::MicTemplates
