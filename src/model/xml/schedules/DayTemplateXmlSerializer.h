#pragma once
#include "model/records/DayTemplate.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::DayTemplate>;

namespace ToneSchedules {

// The "day_template" element with its tone changes.
using DayTemplateXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::DayTemplate>;

} // namespace ToneSchedules

} // namespace Model::Serialization
