/*
 * Keeps the SIP settings in public fields that the interface's getters and setters read and write
 * directly, so a test can work through either side and the other sees the change. What may be
 * configured is not stored but worked out from Mode on each call. The setters do not validate, do
 * not announce a change and do not adjust other fields. All add and remove commands are one shared
 * object with an empty action.
 */
#pragma once
// The system's SIP settings for tests: plain values a test sets. The add commands do nothing.

#include "config/telephone/ISipConfiguration.h"
#include "core/RelayCommand.h"
#include "core/tools/IpLocation.h"

namespace TestSupport {

class FakeSipConfiguration : public ConfigurationObjects::Telephone::ISipConfiguration {
public:
    // In this starting mode CanConfigureSip(), CanConfigureExtensions() and CanConfigureTrunking()
    // are false and CanConfigureLocalExtensions() is true. A test for external calls has to change
    // it first.
    Types::SipConfigurationModes Mode = Types::SipConfigurationModes::InternalOnly;
    /// Device validation: the system's extensions, which a button may not dial.
    QList<ExtensionPtr> ExtensionStore;
    // The four locations are created with the object, so their getters do not return null unless a
    // test resets a field. Each getter shares the same location, so an edit through the returned
    // pointer shows up here. 5060 is the usual SIP port and 3478 the usual STUN port.
    LocationPtr ProxyLocation = std::make_shared<GUI::Tools::IpLocation>(true, 5060);
    LocationPtr BackupProxyLocation = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    LocationPtr OutboundProxyLocation = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    LocationPtr StunServerLocation = std::make_shared<GUI::Tools::IpLocation>(false, 3478);
    std::optional<QString> Domain;
    QString LocalAddress;
    // In seconds, as the getter's name says: 3600 is one hour.
    qint32 RegistrationTimeout = 3600;

    Types::SipConfigurationModes SipConfigurationMode() override { return Mode; }
    LocationPtr Proxy() override { return ProxyLocation; }
    LocationPtr BackupProxy() override { return BackupProxyLocation; }
    LocationPtr OutboundProxy() override { return OutboundProxyLocation; }
    LocationPtr StunServer() override { return StunServerLocation; }
    std::optional<QString> UserDomain() override { return Domain; }
    void SetUserDomain(const std::optional<QString>& value) override { Domain = value; }
    // The same condition as CanConfigureExtensions(); both follow Mode at once when it changes.
    bool CanHaveAuthorizationId() override { return Mode == Types::SipConfigurationModes::ExternalViaExtensions; }
    QString LocalSipIpAddress() override { return LocalAddress; }
    qint32 RegistrationTimeoutSeconds() override { return RegistrationTimeout; }
    // The command is a member, so the pointer is valid only while this object lives and the caller
    // must not delete it.
    GUI::RelayCommand* AddPromptingSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* AddLocalSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* AddDirectSipExtensionCommand() override { return &m_noCommand; }

    // SIP configuration: the rest of the interface, as plain values; the lists are empty.
    ConfigurationObjects::IMorv* System = nullptr;
    Types::DtmfTypes Dtmf = Types::DtmfTypes::Rfc2833;
    Types::SipTransportTypes Transport = Types::SipTransportTypes::Udp;
    // Only stored and returned: ExtensionStore may hold more entries than this number.
    std::optional<qint32> Limit;
    ExtensionPtr SelectedPrompting, SelectedDirect, SelectedLocal;
    ConfigurationObjects::IMorv* ParentSystem() override { return System; }
    ConfigurationObjects::Telephone::Trunks::ITrunkConfiguration* TrunkConfiguration() override { return nullptr; }
    void SetSipConfigurationMode(Types::SipConfigurationModes value) override { Mode = value; }
    Types::DtmfTypes DtmfType() override { return Dtmf; }
    void SetDtmfType(Types::DtmfTypes value) override { Dtmf = value; }
    Types::SipTransportTypes SipTransportType() override { return Transport; }
    void SetSipTransportType(Types::SipTransportTypes value) override { Transport = value; }
    void SetLocalSipIpAddress(const QString& value) override { LocalAddress = value; }
    void SetRegistrationTimeoutSeconds(qint32 value) override { RegistrationTimeout = value; }
    bool CanConfigureSip() override { return Mode != Types::SipConfigurationModes::InternalOnly; }
    bool CanConfigureExtensions() override { return Mode == Types::SipConfigurationModes::ExternalViaExtensions; }
    bool CanConfigureTrunking() override { return Mode == Types::SipConfigurationModes::ExternalViaTrunking; }
    // The opposite of the extensions mode, so it is true for internal-only calls and also for
    // trunking.
    bool CanConfigureLocalExtensions() override { return !CanConfigureExtensions(); }
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> LocalTelDevice() override { return nullptr; }
    // Returns the list by value; adding to the result leaves ExtensionStore as it was.
    QList<ExtensionPtr> Extensions() override { return ExtensionStore; }
    std::optional<qint32> ExtensionLimit() override { return Limit; }
    void SetExtensionLimit(std::optional<qint32> value) override { Limit = value; }
    GUI::RelayCommand* RemovePromptingSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* RemoveDirectSipExtensionCommand() override { return &m_noCommand; }
    GUI::RelayCommand* RemoveLocalSipExtensionCommand() override { return &m_noCommand; }
    ExtensionPtr CurrentlySelectedPromptingSipExtension() override { return SelectedPrompting; }
    // The selection is not checked against ExtensionStore, here or in the two setters like it.
    void SetCurrentlySelectedPromptingSipExtension(const ExtensionPtr& value) override { SelectedPrompting = value; }
    ExtensionPtr CurrentlySelectedDirectSipExtension() override { return SelectedDirect; }
    void SetCurrentlySelectedDirectSipExtension(const ExtensionPtr& value) override { SelectedDirect = value; }
    ExtensionPtr CurrentlySelectedLocalSipExtension() override { return SelectedLocal; }
    void SetCurrentlySelectedLocalSipExtension(const ExtensionPtr& value) override { SelectedLocal = value; }
    // The local address move, over the settings the double keeps.
    void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) override
    {
        // Only an exact match is replaced, so a proxy on another host stays. The backup proxy, the
        // outbound proxy and the STUN server are not looked at.
        if (ProxyLocation->HostName() == oldAddress)
            ProxyLocation->SetHostName(newAddress);
        // Tested on its own, so one call can move both the proxy and the local address, or just
        // one of them.
        if (LocalAddress == oldAddress)
            LocalAddress = newAddress;
    }

private:
    // Shared by all six command getters, so a test cannot tell by the pointer which command it was
    // given.
    GUI::RelayCommand m_noCommand{[] {}};
};

} // namespace TestSupport
