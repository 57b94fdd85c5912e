#pragma once
#include "model/records/TtsVoice.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::TtsVoice>;

// The "voice" element of an installed text-to-speech voice; its values are child elements with text.
using TtsVoiceXmlSerializer = XmlElementSerializer<::Model::TtsVoice>;

} // namespace Model::Serialization
