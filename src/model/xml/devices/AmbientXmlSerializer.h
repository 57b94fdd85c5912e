#pragma once
#include "model/records/Ambient.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::Ambient>;

namespace Devices {

// The "Ambient" element of a zone; a "response" wrapper is read through.
using AmbientXmlSerializer = XmlElementSerializer<::Model::Devices::Ambient>;

} // namespace Devices

} // namespace Model::Serialization
