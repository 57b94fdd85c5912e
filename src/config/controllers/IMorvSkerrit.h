#pragma once
// A stand-by controller of this product line: it takes a system over when the system's own
// controller fails. It may back up the local system (and then owns sound cards) and remote ones.

#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"
#include "config/tools/ipv4/IPv4Address.h"

#include <optional>

namespace ConfigurationObjects::Controllers {

class IMorvSkerrit : public virtual IController {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, CobranetDeviceIP)
    /// Recorded messages and the configuration are pushed to it: it is the local controller's
    /// stand-by system.
    virtual bool PushTakesAndConfig() = 0;
    virtual std::optional<Tools::IPv4Address> TypedCobranetDeviceIP() = 0;
};

} // namespace ConfigurationObjects::Controllers
