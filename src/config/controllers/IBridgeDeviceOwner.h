#pragma once
// A controller of another system whose audio a bridge device of this system carries (a remote
// controller, an M710 controller): the uniqueness rule of Dante bridges runs over them.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "core/types/SystemEnumerations.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IBridgeDeviceOwner : public virtual IController {
public:
    /// Always one of the offered transports.
    virtual Types::AudioTransportType AudioTransport() = 0;
    virtual void SetAudioTransport(Types::AudioTransportType value) = 0;
    virtual std::optional<qint32> BridgeDeviceID() = 0;
    virtual void SetBridgeDeviceID(const std::optional<qint32>& value) = 0;
    /// The transport goes through a CobraNet or Dante network or a bridge between them.
    virtual bool CanHaveBridgeDevice() = 0;
    /// The root's device with `BridgeDeviceID`; none without one.
    virtual std::shared_ptr<Devices::Interfaces::IDevice> BridgeDevice() = 0;
    virtual void SetBridgeDevice(const std::shared_ptr<Devices::Interfaces::IDevice>& value) = 0;
};

} // namespace ConfigurationObjects::Controllers
