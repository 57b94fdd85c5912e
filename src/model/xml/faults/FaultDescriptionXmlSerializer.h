#pragma once
#include "model/records/FaultDescription.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::FaultDescription>;

// The "description" element of the fault-description document.
using FaultDescriptionXmlSerializer = XmlElementSerializer<::Model::FaultDescription>;

} // namespace Model::Serialization
