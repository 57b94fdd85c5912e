#pragma once
#include "model/records/TelephoneTemplate.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::TelephoneTemplate>;

// The "telephone_template" element: the menu's prompts and its top-level key-press nodes.
using TelephoneTemplateXmlSerializer = XmlElementSerializer<::Model::TelephoneTemplate>;

} // namespace Model::Serialization
