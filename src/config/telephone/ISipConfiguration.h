#pragma once
// The system's SIP settings as devices and their SIP extensions see them.

#include "core/PropertyDeclaration.h"
#include "config/Forward.h"
#include "core/Forward.h"
#include "core/types/TelephoneEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone {

class ISipConfiguration {
public:
    using LocationPtr = std::shared_ptr<GUI::Tools::IpLocation>;

    virtual ~ISipConfiguration() = default;
    virtual Types::SipConfigurationModes SipConfigurationMode() = 0;
    /// Never none. Through a trunk the backup proxy reads with an empty host and port 0.
    virtual LocationPtr Proxy() = 0;
    virtual LocationPtr BackupProxy() = 0;
    virtual LocationPtr OutboundProxy() = 0;
    virtual LocationPtr StunServer() = 0;
    virtual std::optional<QString> UserDomain() = 0;
    // Devices: the telephone interface edits the domain through its own form.
    virtual void SetUserDomain(const std::optional<QString>& value) = 0;
    /// True exactly while extensions register at a PBX.
    virtual bool CanHaveAuthorizationId() = 0;
    virtual QString LocalSipIpAddress() = 0;
    virtual qint32 RegistrationTimeoutSeconds() = 0;
    /// Each adds a new extension of its kind to the telephone interface and selects it; a direct
    /// extension gets a new action of the device as its own.
    virtual GUI::RelayCommand* AddPromptingSipExtensionCommand() = 0;
    virtual GUI::RelayCommand* AddLocalSipExtensionCommand() = 0;
    virtual GUI::RelayCommand* AddDirectSipExtensionCommand() = 0;

    // SIP configuration: the settings beside the locations, the extension lists and the trunk.
    using ExtensionPtr = std::shared_ptr<Devices::Interfaces::ISipExtension>;
    virtual IMorv* ParentSystem() = 0;
    virtual Trunks::ITrunkConfiguration* TrunkConfiguration() = 0;
    virtual void SetSipConfigurationMode(Types::SipConfigurationModes value) = 0;
    /// Rfc2833 and Udp through a trunk, whatever is stored.
    QIV_INTERFACE_PROPERTY(Types::DtmfTypes, DtmfType)
    QIV_INTERFACE_PROPERTY(Types::SipTransportTypes, SipTransportType)
    /// Kept by the telephone interface; nothing happens without one.
    virtual void SetLocalSipIpAddress(const QString& value) = 0;
    virtual void SetRegistrationTimeoutSeconds(qint32 value) = 0;
    virtual bool CanConfigureSip() = 0;
    virtual bool CanConfigureExtensions() = 0;
    virtual bool CanConfigureTrunking() = 0;
    virtual bool CanConfigureLocalExtensions() = 0;
    /// The local controller's telephone interface, looked up on every call; none without one.
    virtual std::shared_ptr<Devices::Interfaces::IDevice> LocalTelDevice() = 0;
    /// The telephone interface's extensions in order; empty without one.
    virtual QList<ExtensionPtr> Extensions() = 0;
    /// The most non-local extensions this system's controller accepts; none for no limit. Each
    /// system's context sets its own.
    virtual std::optional<qint32> ExtensionLimit() = 0;
    virtual void SetExtensionLimit(std::optional<qint32> value) = 0;
    virtual GUI::RelayCommand* RemovePromptingSipExtensionCommand() = 0;
    virtual GUI::RelayCommand* RemoveDirectSipExtensionCommand() = 0;
    virtual GUI::RelayCommand* RemoveLocalSipExtensionCommand() = 0;
    QIV_INTERFACE_PROPERTY(ExtensionPtr, CurrentlySelectedPromptingSipExtension)
    QIV_INTERFACE_PROPERTY(ExtensionPtr, CurrentlySelectedDirectSipExtension)
    QIV_INTERFACE_PROPERTY(ExtensionPtr, CurrentlySelectedLocalSipExtension)
    /// Moves every stored setting that holds the local controller's old address (proxy host, local
    /// SIP address, outbound proxy host, inbound trunk RTP address and SIP host) to the new one.
    virtual void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) = 0;
};

} // namespace ConfigurationObjects::Telephone
