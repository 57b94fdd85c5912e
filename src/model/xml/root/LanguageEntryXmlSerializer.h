#pragma once
#include "model/records/LanguageEntry.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::LanguageEntry>;

// The "Language" element of the "languages" section.
using LanguageEntryXmlSerializer = XmlElementSerializer<::Model::LanguageEntry>;

} // namespace Model::Serialization
