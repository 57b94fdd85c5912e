#pragma once
// A controller of another system whose audio a bridge device of this system carries (a remote
// controller, an M710 controller): the uniqueness rule of Dante bridges runs over them.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"
#include "core/types/SystemEnumerations.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IBridgeDeviceOwner : public virtual IController {
public:
    /// Always one of the offered transports.
    QIV_INTERFACE_PROPERTY(Types::AudioTransportType, AudioTransport)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BridgeDeviceID)
    /// The transport goes through a CobraNet or Dante network or a bridge between them.
    virtual bool CanHaveBridgeDevice() = 0;
    /// The root's device with `BridgeDeviceID`; none without one.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Devices::Interfaces::IDevice>, BridgeDevice)
};

} // namespace ConfigurationObjects::Controllers
