#pragma once
#include "model/records/EQBand.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::EQBand, XmlPrinting::AsText>;

// The "band" element of an EQ.
using EQBandXmlSerializer = XmlElementSerializer<::Model::EQBand, XmlPrinting::AsText>;

} // namespace Model::Serialization
