#pragma once
// A remote controller of the older M710 series: the stand-by system that monitors it is known by
// its address only.

#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"
#include "config/tools/ipv4/IPv4Address.h"

#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteM710Controller : public virtual IController {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SkerritIpAddress)
    /// None when the address is empty or no IPv4 address.
    virtual std::optional<Tools::IPv4Address> TypedSkerritIpAddress() = 0;
};

} // namespace ConfigurationObjects::Controllers
