#pragma once
#include "model/records/ToneChange.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "tone_change" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, ToneChangeXmlSerializer, ::Model::ToneSchedules::ToneChange);
