#pragma once
#include "model/records/EmailAddress.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::EmailAddress>;

// The "phone_number" element.
using EmailAddressXmlSerializer = XmlElementSerializer<::Model::EmailAddress>;

} // namespace Model::Serialization
