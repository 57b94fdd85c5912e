#include "model/xml/templates/MicM33ButtonXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33Button;

void writeScrollBox(pugi::xml_node element, const MicM33Button& button, bool)
{
    if (button.ScrollBox)
        MicM33ScrollBoxXmlSerializer(*button.ScrollBox).AppendXml(element);
}

void readScrollBox(XmlRowReader& reader, MicM33Button& button)
{
    if (const pugi::xml_node box = reader.first("scroll_box"))
        MicM33ScrollBoxXmlSerializer(button.ScrollBox.emplace()).LoadXml(box);
}

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::MicM33Button,
    "button",
    attribute("id", &Record::ID, {.otherwise = -1}),
    text<XmlForms::Bool>("logout", &Record::IsLogout, {.read = WhenRead}),
    text("caption1", &Record::Caption1, {.read = WhenRead}),
    text("caption2", &Record::Caption2, {.read = WhenRead}),
    childAttribute("bg_color", "id", &Record::BackgroundColorID, {.read = WhenRead}),
    childAttribute("text_color", "id", &Record::TextColorID, {.read = WhenRead}),
    childAttribute("button_action", "id", &Record::ButtonActionID, {.read = WhenRead}),
    attribute("entry_code", &Record::EntryCode, {.read = WhenRead}),
    hook("scroll_box", writeScrollBox, readScrollBox));
