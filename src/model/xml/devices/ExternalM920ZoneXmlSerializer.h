#pragma once
#include "model/records/ExternalM920Zone.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ExternalM920Zone>;

namespace Devices {

// The "ExtM920Zone" element of a remote controller of the older series.
using ExternalM920ZoneXmlSerializer = XmlElementSerializer<::Model::ExternalM920Zone>;

} // namespace Devices

} // namespace Model::Serialization
