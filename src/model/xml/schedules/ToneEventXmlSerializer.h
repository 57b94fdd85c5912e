#pragma once
#include "model/records/ToneEvent.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "tone_event" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, ToneEventXmlSerializer, ::Model::ToneSchedules::ToneEvent);
