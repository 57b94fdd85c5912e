#pragma once
#include "model/records/LogicInput.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::LogicInput>;

namespace Devices {

// The "logic_input" element of a device; any element name is read.
using LogicInputXmlSerializer = XmlElementSerializer<::Model::Devices::LogicInput>;

} // namespace Devices

} // namespace Model::Serialization
