#pragma once
#include "model/records/DaySchedule.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::DaySchedule>;

namespace ToneSchedules {

// The "day" element: the day's templates, extra tones and resolved events.
using DayScheduleXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::DaySchedule>;

} // namespace ToneSchedules

} // namespace Model::Serialization
