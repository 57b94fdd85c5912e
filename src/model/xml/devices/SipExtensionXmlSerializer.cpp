#include "model/xml/devices/SipExtensionXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

// The eight prompts in their document order: the file name attribute, then its ID attribute.
struct Prompt {
    const char* name;
    const char* idName;
    std::optional<QString> Model::SipExtension::*text;
    std::optional<qint32> Model::SipExtension::*id;
};
constexpr Prompt prompts[] = {
    {"password_entry_prompt", "password_entry_prompt_id", &Model::SipExtension::PasswordEntryPrompt,
     &Model::SipExtension::PasswordEntryPromptID},
    {"talk_prompt", "talk_prompt_id", &Model::SipExtension::TalkPrompt, &Model::SipExtension::TalkPromptID},
    {"goodbye_prompt", "goodbye_prompt_id", &Model::SipExtension::GoodbyePrompt, &Model::SipExtension::GoodbyePromptID},
    {"event_initiated_prompt", "event_initiated_prompt_id", &Model::SipExtension::EventInitiatedPrompt,
     &Model::SipExtension::EventInitiatedPromptID},
    {"incorrect_password_prompt", "incorrect_password_prompt_id", &Model::SipExtension::IncorrectPasswordPrompt,
     &Model::SipExtension::IncorrectPasswordPromptID},
    {"waiting_on_host_prompt", "waiting_on_host_prompt_id", &Model::SipExtension::WaitingOnHostPrompt,
     &Model::SipExtension::WaitingOnHostPromptID},
    {"cannot_start_announcement_prompt", "cannot_start_announcement_prompt_id",
     &Model::SipExtension::CannotStartAnnouncementPrompt, &Model::SipExtension::CannotStartAnnouncementPromptID},
    {"error_occurred_prompt", "error_occurred_prompt_id", &Model::SipExtension::ErrorOccurredPrompt,
     &Model::SipExtension::ErrorOccurredPromptID},
};

std::optional<quint64> readUint64(pugi::xml_node element, const char* name)
{
    const auto text = X::ReadAttributeValue(element, name);
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.startsWith(u'-'))
        return std::nullopt;
    bool ok = false;
    const quint64 value = trimmed.toULongLong(&ok, 10);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

pugi::xml_node SipExtensionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& extension = model();
    pugi::xml_node element = parent.append_child("sip_extension");
    A::SetNumber(element, "id", extension.ID);
    A::SetOptional(element, "extension", extension.Extension);
    A::SetOptional(element, "template_id", extension.TemplateID);
    A::SetBool(element, "locked", extension.IsLocked);
    A::SetBool(element, "hasaction", extension.HasAction);
    A::SetBool(element, "allow_outgoing", extension.AllowOutgoingCalls);
    A::SetBool(element, "local", extension.IsLocal);
    A::SetBool(element, "backup", extension.IsBackup);
    A::SetOptional(element, "dial_out_actionid", extension.DialoutActionID);
    A::SetOptional(element, "dial_out_live_actionid", extension.DialoutLiveActionID);
    A::SetOptional(element, "dial_out_delayed_actionid", extension.DialoutDelayedActionID);
    if (extension.HasAction) {
        A::SetOptional(element, "actionid", extension.DefinedActionID);
        A::SetTextUnlessBlank(element, "ec", extension.EntryCodeRange);
    }
    A::SetText(element, "password", extension.SipPassword);
    A::SetText(element, "user", extension.SipUser);
    A::SetText(element, "authorization_id", extension.AuthorizationId);
    A::SetText(element, "local_sip_ip", extension.LocalIp);
    A::SetOptional(element, "local_sip_port", extension.LocalSipPort);
    A::SetOptional(element, "local_rtp_port", extension.LocalRtpPort);
    A::SetText(element, "outbound_proxy", extension.OutboundProxy);
    A::SetOptional(element, "outbound_proxy_port", extension.OutboundPort);
    A::SetText(element, "proxy", extension.Proxy);
    A::SetOptional(element, "proxy_port", extension.ProxyPort);
    A::SetOptional(element, "registration_timeout", extension.RegistrationTimeoutSeconds);
    A::SetText(element, "stun_server", extension.StunServer);
    A::SetOptional(element, "stun_server_port", extension.StunServerPort);
    A::SetText(element, "domain", extension.UserDomain);
    for (const Prompt& prompt : prompts)
        A::SetText(element, prompt.name, extension.*prompt.text);
    for (const Prompt& prompt : prompts)
        A::SetOptional(element, prompt.idName, extension.*prompt.id);
    return element;
}

void SipExtensionXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& extension = model();
    auto flag = [&element](const char* name) { return X::ReadBool(element, name).value_or(false); };
    extension.ID = X::ReadInt(element, "id").value_or(0);
    extension.Extension = readUint64(element, "extension");
    extension.TemplateID = X::ReadInt(element, "template_id");
    extension.IsLocked = flag("locked");
    extension.HasAction = flag("hasaction");
    extension.AllowOutgoingCalls = flag("allow_outgoing");
    extension.IsLocal = flag("local");
    extension.IsBackup = flag("backup");
    extension.DialoutActionID = X::ReadInt(element, "dial_out_actionid");
    extension.DialoutLiveActionID = X::ReadInt(element, "dial_out_live_actionid");
    extension.DialoutDelayedActionID = X::ReadInt(element, "dial_out_delayed_actionid");
    extension.DefinedActionID = X::ReadInt(element, "actionid");
    extension.EntryCodeRange = X::ReadAttributeValue(element, "ec");
    extension.SipPassword = X::ReadAttributeValue(element, "password");
    extension.SipUser = X::ReadAttributeValue(element, "user");
    extension.AuthorizationId = X::ReadAttributeValue(element, "authorization_id");
    extension.LocalIp = X::ReadAttributeValue(element, "local_sip_ip");
    extension.LocalSipPort = X::ReadUint(element, "local_sip_port");
    extension.LocalRtpPort = X::ReadUint(element, "local_rtp_port");
    extension.OutboundProxy = X::ReadAttributeValue(element, "outbound_proxy");
    extension.OutboundPort = X::ReadInt(element, "outbound_proxy_port");
    extension.Proxy = X::ReadAttributeValue(element, "proxy");
    extension.ProxyPort = X::ReadInt(element, "proxy_port");
    extension.RegistrationTimeoutSeconds = X::ReadInt(element, "registration_timeout");
    extension.StunServer = X::ReadAttributeValue(element, "stun_server");
    extension.StunServerPort = X::ReadInt(element, "stun_server_port");
    extension.UserDomain = X::ReadAttributeValue(element, "domain");
    for (const Prompt& prompt : prompts) {
        extension.*prompt.text = X::ReadAttributeValue(element, prompt.name);
        extension.*prompt.id = X::ReadInt(element, prompt.idName);
    }
}

} // namespace Model::Serialization
