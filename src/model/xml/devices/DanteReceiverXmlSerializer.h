#pragma once
#include "model/records/DanteReceiver.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::DanteReceiver>;

namespace Devices {

// The "Receiver" element of a Dante module.
using DanteReceiverXmlSerializer = XmlElementSerializer<::Model::Devices::DanteReceiver>;

} // namespace Devices

} // namespace Model::Serialization
