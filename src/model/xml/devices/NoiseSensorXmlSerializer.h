#pragma once
#include "model/records/NoiseSensor.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::NoiseSensor>;

namespace Devices {

// The "Sensor" element of a noise-sensor group.
using NoiseSensorXmlSerializer = XmlElementSerializer<::Model::NoiseSensor>;

} // namespace Devices

} // namespace Model::Serialization
