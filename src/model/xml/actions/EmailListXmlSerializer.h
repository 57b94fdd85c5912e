#pragma once
#include "model/records/EmailList.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "sms_list" element with its "phone_numbers".
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, EmailListXmlSerializer, ::Model::EmailList);
