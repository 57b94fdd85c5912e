#pragma once
// A controller that sends RTP streams. Its system number sets the streams' default groups and
// ports.

#include "config/controllers/IPrimaryController.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Controllers {

class IRtpTransmitter;

class IRtpTransmitterOwner : public virtual GUI::IQivViewModelBase, public virtual IPrimaryController {
public:
    /// The transmitters in list order.
    virtual QList<std::shared_ptr<IRtpTransmitter>> RtpTransmitters() = 0;
    /// One more than the largest transmitter ID, 0 counted; a transmitter whose ID is being
    /// assigned counts as -1.
    virtual qint32 NextRtpTransmitterID() = 0;
    virtual GUI::RelayCommand& AddRtpTransmitterCommand() = 0;
    virtual GUI::RelayCommand& RemoveRtpTransmitterCommand() = 0;
};

} // namespace ConfigurationObjects::Controllers
