#pragma once
// One RTP stream a controller sends: a multicast group and a UDP port.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class IRtpTransmitterOwner;

class IRtpTransmitter : public virtual GUI::IQivViewModelBase {
public:
    /// Allocated from the owner on the first read while 0.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// The multicast group: the stored one, else the default of the owner's system number.
    virtual std::optional<QString> AudioIP() = 0;
    virtual void SetAudioIP(const std::optional<QString>& value) = 0;
    /// The UDP port: the stored one, else the default of the owner's system number and the ID.
    virtual std::optional<qint32> AudioPort() = 0;
    virtual void SetAudioPort(const std::optional<qint32>& value) = 0;
    /// Non-owning: the owning controller outlives its transmitters.
    virtual IRtpTransmitterOwner* Owner() = 0;
};

} // namespace ConfigurationObjects::Controllers
