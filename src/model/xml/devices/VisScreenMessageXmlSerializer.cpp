#include "model/xml/devices/VisScreenMessageXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::VisScreenMessage,
    "VisScreenMessage",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    value("Format", &Record::Format),
    value("Count", &Record::Count),
    value("Priority", &Record::Priority),
    value("HoldTime", &Record::HoldTime),
    value("RefreshRate", &Record::RefreshRate),
    value("URL", &Record::MessageUrl));
