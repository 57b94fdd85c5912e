#pragma once
#include "model/records/EmailAddress.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "phone_number" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, EmailAddressXmlSerializer, ::Model::EmailAddress);
