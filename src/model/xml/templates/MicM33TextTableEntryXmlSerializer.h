#pragma once
#include "model/records/MicM33TextTableEntry.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::MicM33TextTableEntry>;

namespace MicTemplates {

// The "text_entry" element: one LCD text.
using MicM33TextTableEntryXmlSerializer = XmlElementSerializer<::Model::MicTemplates::MicM33TextTableEntry>;

} // namespace MicTemplates

} // namespace Model::Serialization
