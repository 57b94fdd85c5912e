#pragma once
#include "model/records/EmailList.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::EmailList>;

// The "sms_list" element with its "phone_numbers".
using EmailListXmlSerializer = XmlElementSerializer<::Model::EmailList>;

} // namespace Model::Serialization
