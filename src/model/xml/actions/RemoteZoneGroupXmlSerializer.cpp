#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::RemoteZoneGroup,
    "RemoteZG",
    attribute("SystemID", &Record::SystemNumber, {.read = XmlRead::WhenRead}),
    attribute("RemoteZGID", &Record::ZoneGroupID, {.read = XmlRead::WhenRead}),
    attribute("Description", &Record::Name, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
