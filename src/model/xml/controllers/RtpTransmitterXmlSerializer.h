#pragma once
#include "model/records/RtpTransmitter.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::RtpTransmitter>;

// The "RTPtx" element of a controller.
using RtpTransmitterXmlSerializer = XmlElementSerializer<::Model::RtpTransmitter>;

} // namespace Model::Serialization
