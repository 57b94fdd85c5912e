#pragma once
#include "model/records/Tone.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::Tone>;

namespace ToneSchedules {

// The "tone" element of tone templates and day schedules.
using ToneXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::Tone>;

} // namespace ToneSchedules

} // namespace Model::Serialization
