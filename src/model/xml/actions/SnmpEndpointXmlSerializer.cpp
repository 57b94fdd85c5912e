#include "model/xml/actions/SnmpEndpointXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::SnmpEndpoint,
    "endpoint",
    attribute("ip", &Record::IP, {.read = XmlRead::WhenRead}),
    attribute("port", &Record::Port, {.read = XmlRead::WhenRead, .strict = true}),
    attribute("community", &Record::Community, {.read = XmlRead::WhenRead}));
