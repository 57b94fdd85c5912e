#pragma once
#include "model/records/IntercomButtonAction.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::IntercomButtonAction>;

// The "ButtonAction" element; which attributes it has depends on the action type.
using IntercomButtonActionXmlSerializer = XmlElementSerializer<::Model::IntercomButtonAction>;

} // namespace Model::Serialization
