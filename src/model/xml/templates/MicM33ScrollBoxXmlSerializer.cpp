#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

using namespace Model::Serialization::MicTemplates; // the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::MicM33ScrollBox,
    "scroll_box",
    attribute("title", &Record::Title, {.read = XmlRead::WhenRead}),
    attribute("width", &Record::Width, {.read = XmlRead::WhenRead}),
    attribute("title_bg_color", &Record::TitleBackgroundColorID, {.read = XmlRead::WhenRead}),
    attribute("item_bg_color", &Record::ItemBackgroundColorID, {.read = XmlRead::WhenRead}),
    attribute("sel_item_bg_color", &Record::SelectedItemBackgroundColorID, {.read = XmlRead::WhenRead}),
    attribute("title_text_color", &Record::TitleTextColorID, {.read = XmlRead::WhenRead}),
    attribute("item_text_color", &Record::ItemTextColorID, {.read = XmlRead::WhenRead}),
    attribute("sel_item_text_color", &Record::SelectedItemTextColorID, {.read = XmlRead::WhenRead}),
    // An "items" element replaces the list, also when it holds none.
    wrappedList<MicM33ScrollItemXmlSerializer>("items", "scroll_item", &Record::ScrollItems));
