#pragma once
// The system's SIP settings as devices and their SIP extensions see them.

#include "core/types/Enumerations.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace GUI {
class RelayCommand;
namespace Tools {
class IpLocation;
}
} // namespace GUI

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
};

} // namespace ConfigurationObjects::Telephone
