#pragma once
#include "model/records/DayNightEntry.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::DayNightEntry>;

// The "day_night_entry" element.
using DayNightEntryXmlSerializer = XmlElementSerializer<::Model::DayNightEntry>;

} // namespace Model::Serialization
