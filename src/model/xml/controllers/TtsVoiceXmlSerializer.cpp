#include "model/xml/controllers/TtsVoiceXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

// A voice's values are child elements with text; a number or gender that does not read fails the
// document, a missing one reads as none.

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::TtsVoice,
    "voice",
    text("name", &Record::Name),
    text("language", &Record::LanguageCode, {.write = XmlWrite::WhenNotBlank}),
    text("gender", &Record::Gender, {.strict = true}),
    text("volume", &Record::Volume, {.strict = true}),
    text("sample_rate", &Record::SampleRate, {.strict = true}),
    text("speed", &Record::Speed, {.strict = true}),
    text("bit_rate", &Record::BitRate, {.strict = true}));
