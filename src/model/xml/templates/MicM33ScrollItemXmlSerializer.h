#pragma once
#include "model/records/MicM33ScrollItem.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::MicM33ScrollItem>;

namespace MicTemplates {

// The "scroll_item" element: one choice of a scroll box.
using MicM33ScrollItemXmlSerializer = XmlElementSerializer<::Model::MicTemplates::MicM33ScrollItem>;

} // namespace MicTemplates

} // namespace Model::Serialization
