#pragma once
#include "model/records/AmpSlot.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AmpSlot>;

namespace Devices {

// The "AmpSlot" element of an amplifier frame.
using AmpSlotXmlSerializer = XmlElementSerializer<::Model::AmpSlot>;

} // namespace Devices

} // namespace Model::Serialization
