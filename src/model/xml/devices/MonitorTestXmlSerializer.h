#pragma once
#include "model/records/MonitorTest.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::MonitorTest>;

namespace Devices {

// The "montest" document of one device.
using MonitorTestXmlSerializer = XmlElementSerializer<::Model::Devices::MonitorTest>;

} // namespace Devices

} // namespace Model::Serialization
