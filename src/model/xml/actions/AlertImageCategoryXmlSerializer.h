#pragma once
#include "model/records/AlertImageCategory.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AlertImageCategory>;

// The "alertimagecategory" element.
using AlertImageCategoryXmlSerializer = XmlElementSerializer<::Model::AlertImageCategory>;

} // namespace Model::Serialization
