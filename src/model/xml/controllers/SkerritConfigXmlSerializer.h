#pragma once
#include "model/records/SkerritConfig.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::SkerritConfig>;

// The stand-by document "Skerrit" with its "systems".
using SkerritConfigXmlSerializer = XmlElementSerializer<::Model::SkerritConfig>;

} // namespace Model::Serialization
