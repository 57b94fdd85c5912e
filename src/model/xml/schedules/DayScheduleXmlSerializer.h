#pragma once
#include "model/records/DaySchedule.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "day" element: the day's templates, extra tones and resolved events.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::ToneSchedules, DayScheduleXmlSerializer, ::Model::ToneSchedules::DaySchedule);
