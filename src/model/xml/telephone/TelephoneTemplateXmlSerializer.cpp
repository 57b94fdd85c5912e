#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"

#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;
using Template = ::Model::TelephoneTemplate;

namespace {

// The prompt attributes in the order they are written; each is left out when blank.
struct PromptAttribute {
    const char* name;
    std::optional<QString> Template::*field;
};

constexpr PromptAttribute promptAttributes[] = {
    {"take", &Template::Greeting},
    {"zone_entry_take", &Template::ZoneEntryPrompt},
    {"zonegroup_entry_take", &Template::ZoneGroupEntryPrompt},
    {"event_entry_take", &Template::EventEntryPrompt},
    {"accesscode_entry_take", &Template::AccessCodeEntryPrompt},
    {"talk_take", &Template::TalkPrompt},
    {"event_initiated_take", &Template::EventInitiatedPrompt},
    {"goodbye_prompt", &Template::GoodbyePrompt},
    {"invalid_entry_prompt", &Template::InvalidEntryPrompt},
    {"incorrect_password_prompt", &Template::IncorrectPasswordPrompt},
    {"waiting_on_host_prompt", &Template::WaitingOnHostPrompt},
    {"cannot_start_announcement_prompt", &Template::CannotStartAnnouncementPrompt},
    {"error_occurred_prompt", &Template::ErrorOccurredPrompt},
    {"password_entry_prompt", &Template::PasswordEntryPrompt},
};

} // namespace

pugi::xml_node TelephoneTemplateXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& telephoneTemplate = model();
    pugi::xml_node element = parent.append_child("telephone_template");
    X::SetAttribute(element, "id", QString::number(telephoneTemplate.ID));
    if (telephoneTemplate.Description)
        X::SetAttribute(element, "desc", *telephoneTemplate.Description);
    X::SetAttribute(element, "immediate_entry", X::SchemaBool(telephoneTemplate.ImmediateEntry));
    for (const PromptAttribute& prompt : promptAttributes)
        if (const auto& text = telephoneTemplate.*prompt.field; !X::IsBlank(text))
            X::SetAttribute(element, prompt.name, *text);
    if (telephoneTemplate.TemplateNodes)
        for (const auto& node : *telephoneTemplate.TemplateNodes)
            TelephoneTemplateNodeXmlSerializer(node).AppendXml(element);
    return element;
}

void TelephoneTemplateXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& telephoneTemplate = model();
    if (const auto id = X::ReadInt(element, "id"))
        telephoneTemplate.ID = *id;
    if (const auto description = X::ReadAttributeValue(element, "desc"))
        telephoneTemplate.Description = description;
    for (const PromptAttribute& prompt : promptAttributes)
        if (auto text = X::ReadAttributeValue(element, prompt.name))
            telephoneTemplate.*prompt.field = std::move(text);
    if (const auto immediate = X::ReadBool(element, "immediate_entry"))
        telephoneTemplate.ImmediateEntry = *immediate;
    QList<::Model::TelephoneTemplateNode> nodes;
    for (const pugi::xml_node child : element.children("template_node"))
        TelephoneTemplateNodeXmlSerializer(nodes.emplace_back()).LoadXml(child);
    if (!nodes.isEmpty())
        telephoneTemplate.TemplateNodes = std::move(nodes);
}

} // namespace Model::Serialization
