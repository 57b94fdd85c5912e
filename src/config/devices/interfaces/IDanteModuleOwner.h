#pragma once
// The owner of Dante modules: the network settings its modules inherit.

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDanteModuleOwner {
public:
    virtual ~IDanteModuleOwner() = default;
    virtual std::optional<QString> Netmask() = 0;
    virtual std::optional<QString> Gateway() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
