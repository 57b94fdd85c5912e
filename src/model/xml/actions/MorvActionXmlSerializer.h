#pragma once
#include "model/records/MorvAction.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MorvAction, XmlPrinting::AsText>;

// The "action" element of one configured action.
using MorvActionXmlSerializer = XmlElementSerializer<::Model::MorvAction, XmlPrinting::AsText>;

} // namespace Model::Serialization
