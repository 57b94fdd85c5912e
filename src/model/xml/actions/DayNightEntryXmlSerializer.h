#pragma once
#include "model/records/DayNightEntry.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "day_night_entry" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, DayNightEntryXmlSerializer, ::Model::DayNightEntry);
