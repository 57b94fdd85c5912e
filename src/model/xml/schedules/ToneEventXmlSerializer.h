#pragma once
#include "model/records/ToneEvent.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::ToneEvent>;

namespace ToneSchedules {

// The "tone_event" element.
using ToneEventXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::ToneEvent>;

} // namespace ToneSchedules

} // namespace Model::Serialization
