#include "model/xml/templates/MicM33ButtonXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

namespace {

void appendIdChild(pugi::xml_node element, const char* name, const std::optional<qint32>& id)
{
    if (id)
        X::SetAttribute(element.append_child(name), "id", QString::number(*id));
}

void appendTextChild(pugi::xml_node element, const char* name, const std::optional<QString>& text)
{
    if (text)
        X::SetText(element.append_child(name), *text);
}

std::optional<QString> readTextChild(pugi::xml_node element, const char* name)
{
    const pugi::xml_node child = element.child(name);
    return child ? std::optional<QString>(XmlElementText::AllText(child)) : std::nullopt;
}

} // namespace

pugi::xml_node MicM33ButtonXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& button = model();
    pugi::xml_node element = parent.append_child("button");
    X::SetAttribute(element, "id", QString::number(button.ID));
    X::SetText(element.append_child("logout"), X::BoolText(button.IsLogout));
    appendTextChild(element, "caption1", button.Caption1);
    appendTextChild(element, "caption2", button.Caption2);
    appendIdChild(element, "bg_color", button.BackgroundColorID);
    appendIdChild(element, "text_color", button.TextColorID);
    appendIdChild(element, "button_action", button.ButtonActionID);
    if (button.EntryCode)
        X::SetAttribute(element, "entry_code", QString::number(*button.EntryCode));
    if (button.ScrollBox)
        MicM33ScrollBoxXmlSerializer(*button.ScrollBox).AppendXml(element);
    return element;
}

void MicM33ButtonXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& button = model();
    button.ID = X::ReadInt(element, "id").value_or(-1);
    if (auto caption = readTextChild(element, "caption1"))
        button.Caption1 = std::move(caption);
    if (auto caption = readTextChild(element, "caption2"))
        button.Caption2 = std::move(caption);
    if (const pugi::xml_node logout = element.child("logout"))
        if (const auto flag = X::ParseBool(XmlElementText::AllText(logout)))
            button.IsLogout = *flag;
    if (const auto id = X::ReadInt(element, "bg_color", "id"))
        button.BackgroundColorID = id;
    if (const auto id = X::ReadInt(element, "text_color", "id"))
        button.TextColorID = id;
    if (const auto id = X::ReadInt(element, "button_action", "id"))
        button.ButtonActionID = id;
    if (const pugi::xml_node box = element.child("scroll_box"))
        MicM33ScrollBoxXmlSerializer(button.ScrollBox.emplace()).LoadXml(box);
    if (const auto code = X::ReadInt(element, "entry_code"))
        button.EntryCode = code;
}

} // namespace Model::Serialization::MicTemplates
