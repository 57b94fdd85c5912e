#pragma once
// One RTP stream a controller sends: a multicast group and a UDP port.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class IRtpTransmitterOwner;

class IRtpTransmitter : public virtual GUI::IQivViewModelBase {
public:
    /// Allocated from the owner on the first read while 0.
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// The multicast group: the stored one, else the default of the owner's system number.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, AudioIP)
    /// The UDP port: the stored one, else the default of the owner's system number and the ID.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, AudioPort)
    /// Non-owning: the owning controller outlives its transmitters.
    virtual IRtpTransmitterOwner* Owner() = 0;
};

} // namespace ConfigurationObjects::Controllers
