#pragma once
#include "model/records/Tone.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "tone" element of tone templates and day schedules.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, ToneXmlSerializer, ::Model::ToneSchedules::Tone);
