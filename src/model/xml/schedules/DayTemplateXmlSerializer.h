#pragma once
#include "model/records/DayTemplate.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "day_template" element with its tone changes.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, DayTemplateXmlSerializer, ::Model::ToneSchedules::DayTemplate);
