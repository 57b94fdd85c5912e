#pragma once
#include "model/records/Receiver.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Receiver>;

namespace Devices {

// The "Receiver" element of a CobraNet bundle.
using CobranetReceiverXmlSerializer = XmlElementSerializer<::Model::Receiver>;

} // namespace Devices

} // namespace Model::Serialization
