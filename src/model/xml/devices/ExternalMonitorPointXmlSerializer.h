#pragma once
#include "model/records/ExternalMonitorPoint.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::ExternalMonitorPoint>;

namespace Devices {

// The "point" element of an external monitor point.
using ExternalMonitorPointXmlSerializer = XmlElementSerializer<::Model::Devices::ExternalMonitorPoint>;

} // namespace Devices

} // namespace Model::Serialization
