#pragma once
#include "model/records/Transmitter.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Transmitter>;

namespace Devices {

// The "Transmitter" element of a CobraNet bundle.
using CobranetTransmitterXmlSerializer = XmlElementSerializer<::Model::Transmitter>;

} // namespace Devices

} // namespace Model::Serialization
