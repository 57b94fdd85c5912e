#pragma once
// The local controller: its voices and mail-server settings.

#include "config/controllers/IController.h"
#include "config/controllers/ITtsVoiceOwner.h"

namespace ConfigurationObjects::Controllers {

class ILocalMorvController : public virtual IController, public virtual ITtsVoiceOwner {
public:
    virtual std::optional<QString> SmtpServer() = 0;
    virtual qint32 SmtpPort() = 0;
    virtual std::optional<QString> SmtpUserName() = 0;
    virtual std::optional<QString> SmtpPassword() = 0;
    virtual std::optional<QString> FromEmailAddress() = 0;
};

} // namespace ConfigurationObjects::Controllers
