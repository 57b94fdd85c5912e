#include "model/xml/controllers/TtsVoiceXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::TtsVoice;

// A voice's values are child elements with text; a number or gender that does not read fails the
// document, a missing one reads as none.
const auto& ttsVoiceRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TtsVoice>::Of(
        "voice",
        text("name", &TtsVoice::Name),
        text("language", &TtsVoice::LanguageCode, {.write = XmlWrite::WhenNotBlank}),
        text("gender", &TtsVoice::Gender, {.strict = true}),
        text("volume", &TtsVoice::Volume, {.strict = true}),
        text("sample_rate", &TtsVoice::SampleRate, {.strict = true}),
        text("speed", &TtsVoice::Speed, {.strict = true}),
        text("bit_rate", &TtsVoice::BitRate, {.strict = true}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::TtsVoice> {
    static const auto& table() { return ttsVoiceRows(); }
};
template class XmlElementSerializer<::Model::TtsVoice>;

} // namespace Model::Serialization
