#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"

#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::TelephoneTemplate;

const auto& templateRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TelephoneTemplate>::Of(
        "telephone_template",
        attribute("id", &TelephoneTemplate::ID, {.read = XmlRead::WhenRead}),
        attribute("desc", &TelephoneTemplate::Description, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::SchemaBool>("immediate_entry", &TelephoneTemplate::ImmediateEntry, {.read = XmlRead::WhenRead}),
        attribute("take", &TelephoneTemplate::Greeting, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("zone_entry_take", &TelephoneTemplate::ZoneEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("zonegroup_entry_take", &TelephoneTemplate::ZoneGroupEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("event_entry_take", &TelephoneTemplate::EventEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("accesscode_entry_take", &TelephoneTemplate::AccessCodeEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("talk_take", &TelephoneTemplate::TalkPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("event_initiated_take", &TelephoneTemplate::EventInitiatedPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("goodbye_prompt", &TelephoneTemplate::GoodbyePrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("invalid_entry_prompt", &TelephoneTemplate::InvalidEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("incorrect_password_prompt", &TelephoneTemplate::IncorrectPasswordPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("waiting_on_host_prompt", &TelephoneTemplate::WaitingOnHostPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("cannot_start_announcement_prompt", &TelephoneTemplate::CannotStartAnnouncementPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("error_occurred_prompt", &TelephoneTemplate::ErrorOccurredPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("password_entry_prompt", &TelephoneTemplate::PasswordEntryPrompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        list<TelephoneTemplateNodeXmlSerializer>("template_node", &TelephoneTemplate::TemplateNodes));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::TelephoneTemplate> {
    static const auto& table() { return templateRows(); }
};
template class XmlElementSerializer<::Model::TelephoneTemplate>;

} // namespace Model::Serialization
