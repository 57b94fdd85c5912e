#pragma once
#include "model/records/TouchMicTemplateZonePicker.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateZonePicker>;

namespace Model::Serialization::MicTemplates {

// The "object" element of a zone picker: the object's rows, then its own. A part of
// "zoneids_csv" that is no integer fails the read.
using TouchMicTemplateZonePickerXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateZonePicker>;

} // namespace Model::Serialization::MicTemplates
