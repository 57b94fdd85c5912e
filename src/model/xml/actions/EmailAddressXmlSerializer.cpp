#include "model/xml/actions/EmailAddressXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::EmailAddress,
    "phone_number",
    attribute("email", &Record::Address, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
