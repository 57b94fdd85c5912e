#pragma once
#include "model/records/Event.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Event>;

// The "event" element.
using EventXmlSerializer = XmlElementSerializer<::Model::Event>;

} // namespace Model::Serialization
