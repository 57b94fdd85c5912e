#pragma once
#include "model/records/AlertImage.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AlertImage>;

// The "alertimage" element.
using AlertImageXmlSerializer = XmlElementSerializer<::Model::AlertImage>;

} // namespace Model::Serialization
