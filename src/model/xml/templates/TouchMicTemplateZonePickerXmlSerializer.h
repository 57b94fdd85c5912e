#pragma once
#include "model/records/TouchMicTemplateZonePicker.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "object" element of a zone picker: the object's rows, then its own. A part of
// "zoneids_csv" that is no integer fails the read.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateZonePickerXmlSerializer, ::Model::MicTemplates::TouchMicTemplateZonePicker);
