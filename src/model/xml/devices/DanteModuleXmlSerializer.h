#pragma once
#include "model/records/SubUnit.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::Devices::SubUnit>;

namespace Devices {

// The "DanteModule" element: a sub-unit's network settings and its channels.
using DanteModuleXmlSerializer = XmlElementSerializer<::Model::Devices::SubUnit>;

} // namespace Devices

} // namespace Model::Serialization
