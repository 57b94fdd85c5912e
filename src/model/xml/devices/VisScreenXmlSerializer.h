#pragma once
#include "model/records/VisScreen.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::VisScreen>;

// The "VisScreen" element with its messages and alert-image entries.
using VisScreenXmlSerializer = XmlElementSerializer<::Model::VisScreen>;

} // namespace Model::Serialization
