#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"

#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::TelephoneTemplate,
    "telephone_template",
    attribute("id", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("desc", &Record::Description, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::SchemaBool>("immediate_entry", &Record::ImmediateEntry, {.read = XmlRead::WhenRead}),
    attribute("take", &Record::Greeting, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("zone_entry_take", &Record::ZoneEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("zonegroup_entry_take", &Record::ZoneGroupEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("event_entry_take", &Record::EventEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("accesscode_entry_take", &Record::AccessCodeEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("talk_take", &Record::TalkPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("event_initiated_take", &Record::EventInitiatedPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("goodbye_prompt", &Record::GoodbyePrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("invalid_entry_prompt", &Record::InvalidEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("incorrect_password_prompt", &Record::IncorrectPasswordPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("waiting_on_host_prompt", &Record::WaitingOnHostPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("cannot_start_announcement_prompt", &Record::CannotStartAnnouncementPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("error_occurred_prompt", &Record::ErrorOccurredPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("password_entry_prompt", &Record::PasswordEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    list<TelephoneTemplateNodeXmlSerializer>("template_node", &Record::TemplateNodes));
