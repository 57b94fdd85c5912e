#pragma once
#include "model/records/FaultTriggerKey.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::FaultTriggerKey, XmlPrinting::AsText>;

// The "trigger" element of a relay zone: all four numbers always, "*" where any value matches.
using FaultTriggerKeyXmlSerializer = XmlElementSerializer<::Model::FaultTriggerKey, XmlPrinting::AsText>;

} // namespace Model::Serialization
