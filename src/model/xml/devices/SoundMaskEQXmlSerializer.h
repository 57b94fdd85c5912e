#pragma once
#include "model/records/SoundMaskEQ.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::SoundMaskEQ>;

// The sound-masking "EQ" element: the EQ element of the shared properties plus the generator's
// own attributes.
using SoundMaskEQXmlSerializer = XmlElementSerializer<::Model::SoundMaskEQ>;

} // namespace Model::Serialization
