#pragma once
#include "model/records/GlobalAction.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::GlobalAction>;

// The "global_action" element; reading refuses an element of another name.
using GlobalActionXmlSerializer = XmlElementSerializer<::Model::GlobalAction>;

} // namespace Model::Serialization
