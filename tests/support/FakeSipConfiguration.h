#pragma once
// The system's SIP settings for tests: plain values a test sets. The add commands do nothing.

#include "config/telephone/ISipConfiguration.h"
#include "core/RelayCommand.h"
#include "core/tools/IpLocation.h"

namespace TestSupport {

class FakeSipConfiguration : public ConfigurationObjects::Telephone::ISipConfiguration {
public:
    Types::SipConfigurationModes Mode = Types::SipConfigurationModes::InternalOnly;
    LocationPtr ProxyLocation = std::make_shared<GUI::Tools::IpLocation>(true, 5060);
    LocationPtr BackupProxyLocation = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    LocationPtr OutboundProxyLocation = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    LocationPtr StunServerLocation = std::make_shared<GUI::Tools::IpLocation>(false, 3478);
    std::optional<QString> Domain;
    QString LocalAddress;
    qint32 RegistrationTimeout = 3600;

    Types::SipConfigurationModes SipConfigurationMode() override { return Mode; }
    LocationPtr Proxy() override { return ProxyLocation; }
    LocationPtr BackupProxy() override { return BackupProxyLocation; }
    LocationPtr OutboundProxy() override { return OutboundProxyLocation; }
    LocationPtr StunServer() override { return StunServerLocation; }
    std::optional<QString> UserDomain() override { return Domain; }
    void SetUserDomain(const std::optional<QString>& value) override { Domain = value; }
    bool CanHaveAuthorizationId() override { return Mode == Types::SipConfigurationModes::ExternalViaExtensions; }
    QString LocalSipIpAddress() override { return LocalAddress; }
    qint32 RegistrationTimeoutSeconds() override { return RegistrationTimeout; }
    GUI::RelayCommand* AddPromptingSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* AddLocalSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* AddDirectSipExtensionCommand() override { return &m_noCommand; }

private:
    GUI::RelayCommand m_noCommand{[] {}};
};

} // namespace TestSupport
