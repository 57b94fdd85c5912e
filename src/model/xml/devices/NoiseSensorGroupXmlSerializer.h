#pragma once
#include "model/records/NoiseSensorGroup.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::NoiseSensorGroup>;

namespace Devices {

// The "SensorGroup" element of an amplifier frame: at most eight sensors, by number.
using NoiseSensorGroupXmlSerializer = XmlElementSerializer<::Model::NoiseSensorGroup>;

} // namespace Devices

} // namespace Model::Serialization
