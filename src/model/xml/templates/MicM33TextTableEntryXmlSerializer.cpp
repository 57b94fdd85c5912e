#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::MicTemplates::MicM33TextTableEntry,
    "text_entry",
    attribute("id", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("text", &Record::Text, {.read = XmlRead::WhenRead}));
