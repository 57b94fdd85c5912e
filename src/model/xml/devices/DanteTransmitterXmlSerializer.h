#pragma once
#include "model/records/DanteTransmitter.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::DanteTransmitter>;

namespace Devices {

// The "Transmitter" element of a Dante module.
using DanteTransmitterXmlSerializer = XmlElementSerializer<::Model::Devices::DanteTransmitter>;

} // namespace Devices

} // namespace Model::Serialization
