#pragma once
#include "model/records/MorvController.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MorvController>;

// The "system" element of a controller, in the local form for this system's own controller and
// the remote form otherwise.
using MorvSystemXmlSerializer = XmlElementSerializer<::Model::MorvController>;

} // namespace Model::Serialization
