#include "model/xml/templates/MicM33TemplateXmlSerializer.h"

#include "model/xml/templates/MicM33ButtonXmlSerializer.h"
#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

namespace {

void appendColor(pugi::xml_node element, const char* name, const std::optional<qint32>& index)
{
    if (index)
        X::SetAttribute(element.append_child(name), "id", QString::number(*index));
}

} // namespace

pugi::xml_node MicM33TemplateXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& micTemplate = model();
    pugi::xml_node element = parent.append_child("mic_template");
    X::SetAttribute(element, "id", QString::number(micTemplate.ID));
    if (micTemplate.Description) {
        X::SetAttribute(element, "Desc", *micTemplate.Description);
        X::AppendValueElement(element, "Desc", *micTemplate.Description);
    }
    X::SetAttribute(element, "button_width", QString::number(micTemplate.ButtonWidth));
    if (micTemplate.LockTimeout)
        X::SetAttribute(element, "lock_timeout", QString::number(*micTemplate.LockTimeout));
    X::SetAttribute(element, "keypad_enabled", X::SchemaBool(micTemplate.EnableKeypad));
    appendColor(element, "default_button_color", micTemplate.DefaultButtonColorID);
    appendColor(element, "default_text_color", micTemplate.DefaultTextColorID);
    if (micTemplate.ButtonList) {
        pugi::xml_node buttons = element.append_child("buttons");
        for (const auto& button : *micTemplate.ButtonList)
            MicM33ButtonXmlSerializer(button).AppendXml(buttons);
    }
    if (micTemplate.TextTableEntries) {
        pugi::xml_node entries = element.append_child("text_entries");
        for (const auto& entry : *micTemplate.TextTableEntries)
            MicM33TextTableEntryXmlSerializer(entry).AppendXml(entries);
    }
    return element;
}

pugi::xml_node MicM33TemplateXmlSerializer::AppendCondensedXml(pugi::xml_node parent) const
{
    const auto& micTemplate = model();
    pugi::xml_node element = parent.append_child("template");
    X::SetAttribute(element, "id", QString::number(micTemplate.ID));
    if (micTemplate.Description)
        X::AppendValueElement(element, "Desc", *micTemplate.Description);
    return element;
}

pugi::xml_document MicM33TemplateXmlSerializer::BuildCondensedXml() const
{
    pugi::xml_document document;
    AppendCondensedXml(document);
    return document;
}

void MicM33TemplateXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& micTemplate = model();
    if (const pugi::xml_node inner = element.child("mic_template"))
        element = inner;
    const auto name = X::ReadValueAttributeFromChildElement(element, "Desc");
    micTemplate.Description = !X::IsBlank(name) ? name : X::ReadAttributeValue(element, "Desc");
    if (const auto id = X::ReadInt(element, "id"))
        micTemplate.ID = *id;
    if (const auto width = X::ReadInt(element, "button_width"))
        micTemplate.ButtonWidth = *width;
    if (const auto timeout = X::ReadInt(element, "lock_timeout"))
        micTemplate.LockTimeout = timeout;
    if (const auto keypad = X::ReadBool(element, "keypad_enabled"))
        micTemplate.EnableKeypad = *keypad;
    if (const auto color = X::ReadInt(element, "default_button_color", "id"))
        micTemplate.DefaultButtonColorID = color;
    if (const auto color = X::ReadInt(element, "default_text_color", "id"))
        micTemplate.DefaultTextColorID = color;
    if (const pugi::xml_node buttons = element.child("buttons")) {
        QList<::Model::MicTemplates::MicM33Button> list;
        for (const pugi::xml_node button : buttons.children("button"))
            MicM33ButtonXmlSerializer(list.emplace_back()).LoadXml(button);
        micTemplate.ButtonList = std::move(list);
    }
    if (const pugi::xml_node entries = element.child("text_entries")) {
        QList<::Model::MicTemplates::MicM33TextTableEntry> list;
        for (const pugi::xml_node entry : entries.children("text_entry"))
            MicM33TextTableEntryXmlSerializer(list.emplace_back()).LoadXml(entry);
        micTemplate.TextTableEntries = std::move(list);
    }
}

} // namespace Model::Serialization::MicTemplates
