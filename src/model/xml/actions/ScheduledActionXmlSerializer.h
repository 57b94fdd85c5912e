#pragma once
#include "model/records/ScheduledAction.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::ScheduledAction>;

// The "scheduled_action" element.
using ScheduledActionXmlSerializer = XmlElementSerializer<::Model::ScheduledAction>;

} // namespace Model::Serialization
