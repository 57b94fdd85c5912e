#pragma once
// A remote controller of the older M710 series: the stand-by system that monitors it is known by
// its address only.

#include "config/controllers/IController.h"
#include "config/tools/ipv4/IPv4Address.h"

#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteM710Controller : public virtual IController {
public:
    virtual std::optional<QString> SkerritIpAddress() = 0;
    virtual void SetSkerritIpAddress(const std::optional<QString>& value) = 0;
    /// None when the address is empty or no IPv4 address.
    virtual std::optional<Tools::IPv4Address> TypedSkerritIpAddress() = 0;
};

} // namespace ConfigurationObjects::Controllers
