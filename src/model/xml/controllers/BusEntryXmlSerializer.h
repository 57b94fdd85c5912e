#pragma once
#include "model/records/AudioBusEntry.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AudioBusEntry>;

// The "BusEntry" element of a controller.
using BusEntryXmlSerializer = XmlElementSerializer<::Model::AudioBusEntry>;

} // namespace Model::Serialization
