#pragma once
#include "model/records/RemoteMorvSystem.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::RemoteMorvSystem>;

// The "system" element of the stand-by document; attributes only.
using RemoteMorvSystemXmlSerializer = XmlElementSerializer<::Model::RemoteMorvSystem>;

} // namespace Model::Serialization
