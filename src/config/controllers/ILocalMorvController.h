#pragma once
// The local controller: its network, its stand-by system, its own devices, its voices and
// mail-server settings. It is a configuration object: devices follow the changes of its netmask
// and system number through its PropertyChanged signal.

#include "config/controllers/IController.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/IPrimaryController.h"
#include "config/controllers/ITtsVoiceOwner.h"

#include <memory>

namespace ConfigurationObjects::Controllers {

class ILocalMorvController : public virtual IController,
                             public virtual ITtsVoiceOwner,
                             public virtual IPrimaryController,
                             public virtual IDeviceOwner {
public:
    virtual std::optional<QString> Netmask() = 0;
    virtual std::optional<QString> Gateway() = 0;
    /// The broadcast address of the controller's network: each byte of `IP` OR NOT the same byte of
    /// `Netmask`; "255.255.255.255" when either is missing.
    virtual QString Broadcast() = 0;
    virtual std::optional<QString> SmtpServer() = 0;
    virtual qint32 SmtpPort() = 0;
    virtual std::optional<QString> SmtpUserName() = 0;
    virtual std::optional<QString> SmtpPassword() = 0;
    virtual std::optional<QString> FromEmailAddress() = 0;
    /// The stand-by system that backs this controller up; null without one.
    virtual std::shared_ptr<IController> SkerritSystem() = 0;
};

} // namespace ConfigurationObjects::Controllers
