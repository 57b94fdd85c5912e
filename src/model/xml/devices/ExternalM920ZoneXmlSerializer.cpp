#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

MORV_XML_ELEMENT(::Model::ExternalM920Zone,
    "ExtM920Zone",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("Description", &Record::Description),
    attribute("NodeID", &Record::NodeID),
    attribute("EntryCode", &Record::EntryCode));
