#pragma once
#include "model/records/ToneTemplate.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ToneSchedules::ToneTemplate>;

namespace ToneSchedules {

// The "tone_template" element with its tones.
using ToneTemplateXmlSerializer = XmlElementSerializer<::Model::ToneSchedules::ToneTemplate>;

} // namespace ToneSchedules

} // namespace Model::Serialization
