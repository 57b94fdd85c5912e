#include "model/xml/devices/SipExtensionXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::SipExtension;

// An unsigned 64-bit decimal number, white space around it allowed.
struct Uint64 {
    using Value = quint64;
    static void write(auto&& node, const char* name, quint64 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<quint64> read(const char* utf8)
    {
        const QString trimmed = QString::fromUtf8(utf8).trimmed();
        if (trimmed.startsWith(u'-'))
            return std::nullopt;
        bool ok = false;
        const quint64 value = trimmed.toULongLong(&ok, 10);
        return ok ? std::optional<quint64>(value) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// The action and its entry codes only for an extension that has an action.
template <class Element> void writeActionTo(Element& element, const SipExtension& extension)
{
    if (!extension.HasAction)
        return;
    XmlAttributes::SetOptional(element, "actionid", extension.DefinedActionID);
    XmlAttributes::SetTextUnlessBlank(element, "ec", extension.EntryCodeRange);
}
void writeAction(pugi::xml_node element, const SipExtension& extension, bool) { writeActionTo(element, extension); }
void writeActionText(XmlTextElement& element, const SipExtension& extension, bool) { writeActionTo(element, extension); }

const auto& extensionRows()
{
    using namespace XmlRows;
    constexpr XmlWrite Never = XmlWrite::Never;
    static const auto table = XmlRowTable<SipExtension>::Of(
        "sip_extension",
        attribute("id", &SipExtension::ID),
        attribute<Uint64>("extension", &SipExtension::Extension),
        attribute("template_id", &SipExtension::TemplateID),
        attribute("locked", &SipExtension::IsLocked),
        attribute("hasaction", &SipExtension::HasAction),
        attribute("allow_outgoing", &SipExtension::AllowOutgoingCalls),
        attribute("local", &SipExtension::IsLocal),
        attribute("backup", &SipExtension::IsBackup),
        attribute("dial_out_actionid", &SipExtension::DialoutActionID),
        attribute("dial_out_live_actionid", &SipExtension::DialoutLiveActionID),
        attribute("dial_out_delayed_actionid", &SipExtension::DialoutDelayedActionID),
        writer(nullptr, writeAction, writeActionText),
        attribute("actionid", &SipExtension::DefinedActionID, {.write = Never}),
        attribute("ec", &SipExtension::EntryCodeRange, {.write = Never}),
        attribute("password", &SipExtension::SipPassword),
        attribute("user", &SipExtension::SipUser),
        attribute("authorization_id", &SipExtension::AuthorizationId),
        attribute("local_sip_ip", &SipExtension::LocalIp),
        attribute("local_sip_port", &SipExtension::LocalSipPort),
        attribute("local_rtp_port", &SipExtension::LocalRtpPort),
        attribute("outbound_proxy", &SipExtension::OutboundProxy),
        attribute("outbound_proxy_port", &SipExtension::OutboundPort),
        attribute("proxy", &SipExtension::Proxy),
        attribute("proxy_port", &SipExtension::ProxyPort),
        attribute("registration_timeout", &SipExtension::RegistrationTimeoutSeconds),
        attribute("stun_server", &SipExtension::StunServer),
        attribute("stun_server_port", &SipExtension::StunServerPort),
        attribute("domain", &SipExtension::UserDomain),
        attribute("password_entry_prompt", &SipExtension::PasswordEntryPrompt),
        attribute("talk_prompt", &SipExtension::TalkPrompt),
        attribute("goodbye_prompt", &SipExtension::GoodbyePrompt),
        attribute("event_initiated_prompt", &SipExtension::EventInitiatedPrompt),
        attribute("incorrect_password_prompt", &SipExtension::IncorrectPasswordPrompt),
        attribute("waiting_on_host_prompt", &SipExtension::WaitingOnHostPrompt),
        attribute("cannot_start_announcement_prompt", &SipExtension::CannotStartAnnouncementPrompt),
        attribute("error_occurred_prompt", &SipExtension::ErrorOccurredPrompt),
        attribute("password_entry_prompt_id", &SipExtension::PasswordEntryPromptID),
        attribute("talk_prompt_id", &SipExtension::TalkPromptID),
        attribute("goodbye_prompt_id", &SipExtension::GoodbyePromptID),
        attribute("event_initiated_prompt_id", &SipExtension::EventInitiatedPromptID),
        attribute("incorrect_password_prompt_id", &SipExtension::IncorrectPasswordPromptID),
        attribute("waiting_on_host_prompt_id", &SipExtension::WaitingOnHostPromptID),
        attribute("cannot_start_announcement_prompt_id", &SipExtension::CannotStartAnnouncementPromptID),
        attribute("error_occurred_prompt_id", &SipExtension::ErrorOccurredPromptID));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::SipExtension> {
    static const auto& table() { return extensionRows(); }
};
template class XmlElementSerializer<::Model::SipExtension, XmlPrinting::AsText>;

} // namespace Model::Serialization
