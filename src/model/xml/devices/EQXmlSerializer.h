#pragma once
#include "model/records/EQ.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::EQ, XmlPrinting::AsText>;

// The "EQ" element with its "band" children; a "response" wrapper is read through.
using EQXmlSerializer = XmlElementSerializer<::Model::EQ, XmlPrinting::AsText>;

} // namespace Model::Serialization
