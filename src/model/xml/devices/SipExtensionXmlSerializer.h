#pragma once
#include "model/records/SipExtension.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::SipExtension, XmlPrinting::AsText>;

// The "sip_extension" element; every value is an attribute.
using SipExtensionXmlSerializer = XmlElementSerializer<::Model::SipExtension, XmlPrinting::AsText>;

} // namespace Model::Serialization
