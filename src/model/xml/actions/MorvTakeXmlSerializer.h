#pragma once
#include "model/records/MorvTake.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MorvTake>;

// The "take" element of a recorded message, chime or telephone prompt.
using MorvTakeXmlSerializer = XmlElementSerializer<::Model::MorvTake>;

} // namespace Model::Serialization
