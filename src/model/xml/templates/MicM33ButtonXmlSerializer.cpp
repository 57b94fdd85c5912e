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

const auto& buttonRows()
{
    using namespace XmlRows;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    static const auto table = XmlRowTable<MicM33Button>::Of(
        "button",
        attribute("id", &MicM33Button::ID, {.otherwise = -1}),
        text<XmlForms::Bool>("logout", &MicM33Button::IsLogout, {.read = WhenRead}),
        text("caption1", &MicM33Button::Caption1, {.read = WhenRead}),
        text("caption2", &MicM33Button::Caption2, {.read = WhenRead}),
        childAttribute("bg_color", "id", &MicM33Button::BackgroundColorID, {.read = WhenRead}),
        childAttribute("text_color", "id", &MicM33Button::TextColorID, {.read = WhenRead}),
        childAttribute("button_action", "id", &MicM33Button::ButtonActionID, {.read = WhenRead}),
        attribute("entry_code", &MicM33Button::EntryCode, {.read = WhenRead}),
        hook("scroll_box", writeScrollBox, readScrollBox));
    return table;
}

} // namespace

} // namespace Model::Serialization::MicTemplates

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::MicTemplates::MicM33Button> {
    static const auto& table() { return MicTemplates::buttonRows(); }
};
template class XmlElementSerializer<::Model::MicTemplates::MicM33Button>;

} // namespace Model::Serialization
