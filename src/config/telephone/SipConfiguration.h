#pragma once
// The system's SIP settings. This holds neutral settings (internal calls only, no proxy, no add
// commands that do anything) until the full settings object with its record and pages replaces it.

#include "config/telephone/ISipConfiguration.h"

#include <memory>

namespace ConfigurationObjects {
class IMorv;
}

namespace ConfigurationObjects::Telephone {

class SipConfiguration : public ISipConfiguration {
public:
    /// `root` is a non-owning back-link: the root owns its SIP settings.
    explicit SipConfiguration(ConfigurationObjects::IMorv* root);
    ~SipConfiguration() override;

    Types::SipConfigurationModes SipConfigurationMode() override;
    LocationPtr Proxy() override { return m_proxy; }
    LocationPtr BackupProxy() override { return m_backupProxy; }
    LocationPtr OutboundProxy() override { return m_outboundProxy; }
    LocationPtr StunServer() override { return m_stunServer; }
    std::optional<QString> UserDomain() override { return std::nullopt; }
    void SetUserDomain(const std::optional<QString>&) override {}
    bool CanHaveAuthorizationId() override { return false; }
    QString LocalSipIpAddress() override { return {}; }
    qint32 RegistrationTimeoutSeconds() override { return 3600; }
    GUI::RelayCommand* AddPromptingSipExtensionCommand() override { return m_noCommand.get(); }
    GUI::RelayCommand* AddLocalSipExtensionCommand() override { return m_noCommand.get(); }
    GUI::RelayCommand* AddDirectSipExtensionCommand() override { return m_noCommand.get(); }

private:
    [[maybe_unused]] ConfigurationObjects::IMorv* m_root;
    LocationPtr m_proxy;
    LocationPtr m_backupProxy;
    LocationPtr m_outboundProxy;
    LocationPtr m_stunServer;
    std::unique_ptr<GUI::RelayCommand> m_noCommand;
};

} // namespace ConfigurationObjects::Telephone
