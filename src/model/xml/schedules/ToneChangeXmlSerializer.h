#pragma once
#include "model/records/ToneChange.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::ToneChange>;

namespace ToneSchedules {

// The "tone_change" element.
using ToneChangeXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::ToneChange>;

} // namespace ToneSchedules

} // namespace Model::Serialization
