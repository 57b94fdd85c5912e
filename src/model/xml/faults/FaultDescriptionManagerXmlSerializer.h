#pragma once
#include "model/records/FaultDescriptionManager.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::FaultDescriptionManager>;

// The fault-description document "data": the SNMP trap endpoints under "config" and the fault
// texts under "descriptions", group by group.
using FaultDescriptionManagerXmlSerializer = XmlElementSerializer<::Model::FaultDescriptionManager>;

} // namespace Model::Serialization
