#pragma once
#include "model/records/MicM33ScrollBox.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::MicM33ScrollBox>;

namespace MicTemplates {

// The "scroll_box" element of a button with its "items".
using MicM33ScrollBoxXmlSerializer = XmlElementSerializer<::Model::MicTemplates::MicM33ScrollBox>;

} // namespace MicTemplates

} // namespace Model::Serialization
