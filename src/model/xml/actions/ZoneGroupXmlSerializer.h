#pragma once
#include "model/records/ZoneGroup.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ZoneGroup>;

// The "zonegroup" element with its "RemoteZG" children.
using ZoneGroupXmlSerializer = XmlElementSerializer<::Model::ZoneGroup>;

} // namespace Model::Serialization
