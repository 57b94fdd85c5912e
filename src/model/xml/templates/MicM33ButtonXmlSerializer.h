#pragma once
#include "model/records/MicM33Button.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::MicM33Button>;

namespace MicTemplates {

// The "button" element of a button/LCD template.
using MicM33ButtonXmlSerializer = XmlElementSerializer<::Model::MicTemplates::MicM33Button>;

} // namespace MicTemplates

} // namespace Model::Serialization
