#pragma once
#include "model/records/VisScreenMessage.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::VisScreenMessage>;

// The "VisScreenMessage" element; its values are value elements.
using VisScreenMessageXmlSerializer = XmlElementSerializer<::Model::VisScreenMessage>;

} // namespace Model::Serialization
