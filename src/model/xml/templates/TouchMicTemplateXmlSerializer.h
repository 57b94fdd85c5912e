#pragma once
#include "model/records/TouchMicTemplate.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplate>;

namespace Model::Serialization::MicTemplates {

// The stored "mic_template_M61" element of a touch-screen template, and the form sent to the
// station itself. Reading raises XmlReadError for two alternate templates of one ID and for what
// the page readers raise.
class TouchMicTemplateXmlSerializer : public XmlElementSerializer<::Model::MicTemplates::TouchMicTemplate> {
public:
    using XmlElementSerializer::XmlElementSerializer;

    // The station's "template" element. Numbers the held record's pages 1, 2, 3 ... first, so
    // the record must be one the serializer may change.
    pugi::xml_document SerializeForMic();
};

} // namespace Model::Serialization::MicTemplates
