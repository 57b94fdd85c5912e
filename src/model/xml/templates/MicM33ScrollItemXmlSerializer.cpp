#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::MicTemplates::MicM33ScrollItem,
    "scroll_item",
    attribute("text", &Record::Text, {.read = XmlRead::WhenRead}),
    attribute("item_action", &Record::ItemActionID, {.read = XmlRead::WhenRead}),
    attribute("entry_code", &Record::EntryCode, {.read = XmlRead::WhenRead}));
