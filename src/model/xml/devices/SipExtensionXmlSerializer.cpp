#include "model/xml/devices/SipExtensionXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <QtNumeric>

namespace Model::Serialization {

namespace {

using ::Model::SipExtension;

// An unsigned 64-bit decimal number, white space around it allowed.
struct Uint64 {
    using Value = quint64;
    static void write(auto&& node, const char* name, quint64 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<quint64> read(const char* utf8)
    {
        // Decimal digits and nothing else, nearly every extension, are read in place; any other
        // text (or a number beyond 64 bits) as a number with white space around it.
        quint64 number = 0;
        const char* digit = utf8;
        for (; *digit >= '0' && *digit <= '9'; ++digit)
            if (qMulOverflow(number, quint64(10), &number) || qAddOverflow(number, quint64(*digit - '0'), &number))
                break;
        if (digit != utf8 && *digit == '\0')
            return number;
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

constexpr XmlWrite Never = XmlWrite::Never;

} // namespace

} // namespace Model::Serialization

MORV_XML_PRINTED_ELEMENT(::Model::SipExtension,
    "sip_extension",
    attribute("id", &Record::ID),
    attribute<Uint64>("extension", &Record::Extension),
    attribute("template_id", &Record::TemplateID),
    attribute("locked", &Record::IsLocked),
    attribute("hasaction", &Record::HasAction),
    attribute("allow_outgoing", &Record::AllowOutgoingCalls),
    attribute("local", &Record::IsLocal),
    attribute("backup", &Record::IsBackup),
    attribute("dial_out_actionid", &Record::DialoutActionID),
    attribute("dial_out_live_actionid", &Record::DialoutLiveActionID),
    attribute("dial_out_delayed_actionid", &Record::DialoutDelayedActionID),
    writer(nullptr, writeAction, writeActionText),
    attribute("actionid", &Record::DefinedActionID, {.write = Never}),
    attribute("ec", &Record::EntryCodeRange, {.write = Never}),
    attribute("password", &Record::SipPassword),
    attribute("user", &Record::SipUser),
    attribute("authorization_id", &Record::AuthorizationId),
    attribute("local_sip_ip", &Record::LocalIp),
    attribute("local_sip_port", &Record::LocalSipPort),
    attribute("local_rtp_port", &Record::LocalRtpPort),
    attribute("outbound_proxy", &Record::OutboundProxy),
    attribute("outbound_proxy_port", &Record::OutboundPort),
    attribute("proxy", &Record::Proxy),
    attribute("proxy_port", &Record::ProxyPort),
    attribute("registration_timeout", &Record::RegistrationTimeoutSeconds),
    attribute("stun_server", &Record::StunServer),
    attribute("stun_server_port", &Record::StunServerPort),
    attribute("domain", &Record::UserDomain),
    attribute("password_entry_prompt", &Record::PasswordEntryPrompt),
    attribute("talk_prompt", &Record::TalkPrompt),
    attribute("goodbye_prompt", &Record::GoodbyePrompt),
    attribute("event_initiated_prompt", &Record::EventInitiatedPrompt),
    attribute("incorrect_password_prompt", &Record::IncorrectPasswordPrompt),
    attribute("waiting_on_host_prompt", &Record::WaitingOnHostPrompt),
    attribute("cannot_start_announcement_prompt", &Record::CannotStartAnnouncementPrompt),
    attribute("error_occurred_prompt", &Record::ErrorOccurredPrompt),
    attribute("password_entry_prompt_id", &Record::PasswordEntryPromptID),
    attribute("talk_prompt_id", &Record::TalkPromptID),
    attribute("goodbye_prompt_id", &Record::GoodbyePromptID),
    attribute("event_initiated_prompt_id", &Record::EventInitiatedPromptID),
    attribute("incorrect_password_prompt_id", &Record::IncorrectPasswordPromptID),
    attribute("waiting_on_host_prompt_id", &Record::WaitingOnHostPromptID),
    attribute("cannot_start_announcement_prompt_id", &Record::CannotStartAnnouncementPromptID),
    attribute("error_occurred_prompt_id", &Record::ErrorOccurredPromptID));
