#pragma once
#include "model/records/RemoteZoneGroup.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::RemoteZoneGroup>;

// The "RemoteZG" element.
using RemoteZoneGroupXmlSerializer = XmlElementSerializer<::Model::RemoteZoneGroup>;

} // namespace Model::Serialization
