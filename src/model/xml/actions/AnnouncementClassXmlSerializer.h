#pragma once
#include "model/records/AnnouncementClass.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AnnouncementClass>;

// The "announcement" element.
using AnnouncementClassXmlSerializer = XmlElementSerializer<::Model::AnnouncementClass>;

} // namespace Model::Serialization
