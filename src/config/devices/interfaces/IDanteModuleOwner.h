#pragma once
// The owner of Dante modules: the network settings its modules inherit.

#include "core/PropertyName.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDanteModuleOwner {
public:
    virtual ~IDanteModuleOwner() = default;
    virtual std::optional<QString> Netmask() = 0;
    virtual std::optional<QString> Gateway() = 0;

    // What a module raises on its owner.
    QIV_PROPERTY_NAME(IP)
    QIV_PROPERTY_NAME(AudioFeeds)
};

} // namespace ConfigurationObjects::Devices::Interfaces
