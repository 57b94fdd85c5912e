#pragma once
#include "model/records/TtsVoice.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "voice" element of an installed text-to-speech voice; its values are child elements with text.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, TtsVoiceXmlSerializer, ::Model::TtsVoice);
