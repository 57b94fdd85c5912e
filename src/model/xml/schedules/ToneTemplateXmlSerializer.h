#pragma once
#include "model/records/ToneTemplate.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "tone_template" element with its tones.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, ToneTemplateXmlSerializer, ::Model::ToneSchedules::ToneTemplate);
