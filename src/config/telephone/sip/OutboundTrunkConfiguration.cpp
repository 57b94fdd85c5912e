#include "config/telephone/sip/OutboundTrunkConfiguration.h"

#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/sip/ITrunkConfiguration.h"
#include "config/telephone/sip/TrunkAnnotations.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/ValidateObjectAttribute.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::Telephone::Trunks {

using namespace TrunkAnnotations;
using Model::Trunk;

namespace {

PropertyAnnotations callId(const char* label, std::optional<FieldSizeAttribute> size = std::nullopt)
{
    return Field(label, "CallID", size);
}

PropertyAnnotations authentication(const char* label, std::optional<FieldSizeAttribute> size = std::nullopt,
                                   QList<RulePtr> rules = {})
{
    return Field(label, "Authentication", size, std::move(rules));
}

const AnnotationRegistration<OutboundTrunkConfiguration> annotations{AnnotationTable{
    {
        {OutboundTrunkConfiguration::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        {OutboundTrunkConfiguration::RegisterProperty, authentication("Register")},
        {OutboundTrunkConfiguration::SchemaProperty, authentication("Schema", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::RealmProperty, authentication("Realm")},
        {OutboundTrunkConfiguration::UsernameProperty, authentication("Username", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::AuthenticationUsernameProperty, authentication("AuthUsername", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::PasswordProperty, [] {
             auto row = authentication("Password", MediumFieldAttribute());
             row.DataType = DataTypeAttribute{DataType::Password};
             return row;
         }()},
        {OutboundTrunkConfiguration::DistinctToProperty, authentication("DistinctTo")},
        {OutboundTrunkConfiguration::CallerIdInFromProperty, authentication("CallerIdIn")},
        {OutboundTrunkConfiguration::ExtensionProperty, authentication("Extension", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::ExtensionInContactProperty, authentication("ExtensionInContact")},
        {OutboundTrunkConfiguration::ProxyProperty, authentication("Proxy", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::ExpireSecondsProperty, authentication("ExpireSeconds", SmallFieldAttribute(), Rules(RangeAttribute(5, 3600)))},
        {OutboundTrunkConfiguration::RetrySecondsProperty, authentication("RetrySeconds", SmallFieldAttribute(), Rules(RangeAttribute(5, 3600)))},
        {OutboundTrunkConfiguration::FromUsernameProperty, authentication("FromUser", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::FromDomainProperty, authentication("FromDomain", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::RegisterTransportProperty, authentication("RegisterTransport", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::CallerIdTypeProperty, callId("CallerIdType", MediumFieldAttribute())},
        {OutboundTrunkConfiguration::PassCalleeIdProperty, callId("PassCalleeId")},
        {OutboundTrunkConfiguration::ManualRedirectProperty, Field("ManualRedirect", "Miscellaneous")},
        {OutboundTrunkConfiguration::OutboundProxyProperty, Field("OutboundProxy", "SipOptions", MediumFieldAttribute(), Rules(ValidateObjectAttribute()))},
        {OutboundTrunkConfiguration::SendDisplayUpdateProperty, Field("SendDisplayUpdate", "SipOptions")},
    },
    Rules(ObjectRule<OutboundTrunkConfiguration, &OutboundTrunkConfiguration::ValidateAuthenticationCredentials>())}};

} // namespace

const GUI::RecordBinding<OutboundTrunkConfiguration, Trunk> OutboundTrunkConfiguration::recordBinding{
    GUI::Bind(OutboundTrunkConfiguration::AuthenticationUsernameProperty, &Trunk::OutboundAuthenticationUsername),
    GUI::Bind(OutboundTrunkConfiguration::CallerIdInFromProperty, &Trunk::CallerIdInFrom),
    GUI::Bind(OutboundTrunkConfiguration::DistinctToProperty, &Trunk::DistinctTo),
    GUI::Bind(OutboundTrunkConfiguration::ExpireSecondsProperty, &Trunk::OutboundExpireSeconds),
    GUI::Bind(OutboundTrunkConfiguration::ExtensionProperty, &Trunk::OutboundExtension),
    GUI::Bind(OutboundTrunkConfiguration::ExtensionInContactProperty, &Trunk::ExtensionInContact),
    GUI::Bind(OutboundTrunkConfiguration::FromDomainProperty, &Trunk::FromDomain),
    GUI::Bind(OutboundTrunkConfiguration::FromUsernameProperty, &Trunk::FromUser),
    GUI::Bind(OutboundTrunkConfiguration::UsernameProperty, &Trunk::OutboundUsername),
    GUI::Bind(OutboundTrunkConfiguration::PasswordProperty, &Trunk::OutboundPassword),
    GUI::Bind(OutboundTrunkConfiguration::ProxyProperty, &Trunk::Proxy),
    GUI::Bind(OutboundTrunkConfiguration::RealmProperty, &Trunk::Realm),
    GUI::Bind(OutboundTrunkConfiguration::RegisterProperty, &Trunk::Register),
    GUI::Bind(OutboundTrunkConfiguration::RegisterTransportProperty, &Trunk::RegisterTransport),
    GUI::Bind(OutboundTrunkConfiguration::RetrySecondsProperty, &Trunk::RetrySeconds),
    GUI::Bind(OutboundTrunkConfiguration::SchemaProperty, &Trunk::OutboundAuthenticationSchema),
    GUI::Bind(OutboundTrunkConfiguration::ManualRedirectProperty, &Trunk::ManualRedirect),
    GUI::Bind(OutboundTrunkConfiguration::CallerIdTypeProperty, &Trunk::CallerIdType),
    GUI::Bind(OutboundTrunkConfiguration::PassCalleeIdProperty, &Trunk::PassCalleeId),
    GUI::Step(OutboundProxyProperty, &OutboundTrunkConfiguration::parseOutboundProxy, &OutboundTrunkConfiguration::applyOutboundProxy),
    GUI::Bind(OutboundTrunkConfiguration::SendDisplayUpdateProperty, &Trunk::OutboundSendDisplayUpdate),
};

OutboundTrunkConfiguration::OutboundTrunkConfiguration(ITrunkConfiguration* parent) : m_parent(parent)
{
    m_ExpireSeconds = 3600;
    m_RetrySeconds = 5;
    m_CallerIdType = Types::CallerIdTypes::Rpid;
    m_PassCalleeId = true;
    m_ManualRedirect = true;
}

GUI::ViewModelList OutboundTrunkConfiguration::OwnedObjects()
{
    return m_OutboundProxy ? GUI::ViewModelList{m_OutboundProxy} : GUI::ViewModelList{};
}

std::optional<QString> OutboundTrunkConfiguration::withFallback(const std::optional<QString>& stored,
                                                                const std::optional<QString>& fallback) const
{
    return ReadingStoredValues() || !IsEmptyText(stored) ? stored : fallback;
}

std::optional<QString> OutboundTrunkConfiguration::AuthenticationUsername() { return withFallback(m_AuthenticationUsername, m_Username); }

std::optional<QString> OutboundTrunkConfiguration::FromUsername() { return withFallback(m_FromUsername, m_Username); }

std::optional<QString> OutboundTrunkConfiguration::FromDomain() { return withFallback(m_FromDomain, m_Realm); }

std::shared_ptr<GUI::Tools::IpLocation> OutboundTrunkConfiguration::ParseProxyText(const QString& text, bool required,
                                                                                   std::optional<qint32> defaultPort,
                                                                                   std::optional<QString>* badPort)
{
    auto location = std::make_shared<GUI::Tools::IpLocation>(required, defaultPort);
    const qsizetype colon = text.indexOf(u':');
    location->SetHostName(colon < 0 ? text : text.left(colon));
    if (colon >= 0) {
        const QString portText = text.mid(colon + 1).section(u':', 0, 0);
        bool ok = false;
        const qint32 port = portText.trimmed().toInt(&ok);
        if (ok && port >= 1 && port <= 65535)
            location->SetPort(port);
        else if (badPort)
            *badPort = portText;
    }
    location->MarkClean();
    return location;
}

void OutboundTrunkConfiguration::parseOutboundProxy(const Model::Trunk& m)
{
    RemoveErrors(OutboundProxyProperty);
    // No text keeps no proxy, so that the record comes back as it was.
    if (!m.OutboundProxy) {
        SetOutboundProxy(nullptr);
        return;
    }
    const bool required = m_OutboundProxy ? m_OutboundProxy->Required() : false;
    const auto defaultPort = m_OutboundProxy ? m_OutboundProxy->DefaultPort() : std::nullopt;
    std::optional<QString> badPort;
    SetOutboundProxy(ParseProxyText(*m.OutboundProxy, required, defaultPort, &badPort));
    if (badPort)
        AddError(OutboundProxyProperty, QStringLiteral("The record's OutboundProxy port '%1' is not a number from 1 to "
                                                                 "65535; the proxy was kept without a port")
                                                      .arg(*badPort));
}

void OutboundTrunkConfiguration::applyOutboundProxy(Model::Trunk& m)
{
    m.OutboundProxy = m_OutboundProxy ? std::optional<QString>(m_OutboundProxy->ToString()) : std::nullopt;
}

std::optional<LocationState> OutboundTrunkConfiguration::proxyState()
{
    return m_OutboundProxy ? std::optional(LocationState::Of(*m_OutboundProxy)) : std::nullopt;
}

void OutboundTrunkConfiguration::restoreProxy(const std::optional<LocationState>& state)
{
    // The proxy object itself is restored as a property first; this puts back what was in it.
    if (m_OutboundProxy && state)
        state->ApplyTo(*m_OutboundProxy);
}

const QList<GUI::EditedPart>& OutboundTrunkConfiguration::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{
        GUI::EditedPart::Of(&OutboundTrunkConfiguration::proxyState, &OutboundTrunkConfiguration::restoreProxy)};
    return parts;
}

void OutboundTrunkConfiguration::ParseModel(const Model::Trunk& m) { recordBinding.Parse(*this, m); }

void OutboundTrunkConfiguration::ApplyToModel(Model::Trunk& m) { recordBinding.Apply(*this, m); }

ValidationResultPtr OutboundTrunkConfiguration::ValidateAuthenticationCredentials(OutboundTrunkConfiguration& settings)
{
    if (settings.m_Register) {
        if (IsEmptyText(settings.AuthenticationUsername()))
            return MemberFailure(Types::ApplicationStrings::ErrorMustProvideAuthenticationUsername(), AuthenticationUsernameProperty);
        if (IsEmptyText(settings.m_Username))
            return MemberFailure(Types::ApplicationStrings::ErrorMustProvideUsername(), UsernameProperty);
        if (IsEmptyText(settings.m_Password))
            return MemberFailure(Types::ApplicationStrings::ErrorMustProvidePassword(), PasswordProperty);
    }
    IMorv* system = settings.m_parent ? settings.m_parent->ParentSystem() : nullptr;
    const auto sip = system ? system->SipConfiguration() : nullptr;
    if (sip && sip->SipConfigurationMode() == Types::SipConfigurationModes::ExternalViaTrunking && !sip->Extensions().isEmpty() &&
        IsEmptyText(settings.m_Proxy))
        return MemberFailure(Types::ApplicationStrings::ErrorMustProvideProxy(), ProxyProperty);
    return nullptr;
}

} // namespace ConfigurationObjects::Telephone::Trunks

#include "moc_OutboundTrunkConfiguration.cpp"
