#pragma once
// A Dante network-audio module of a device.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDanteModuleOwner;

class IDanteModule : public virtual GUI::IQivViewModelBase {
public:
    virtual std::optional<QString> Name() = 0;
    /// The module's address; "0.0.0.0" when none is stored.
    QIV_INTERFACE_PROPERTY(QString, IpAddress)
    // Zones: a generic Dante device has one zone per receiver of its modules.
    /// How many receivers the module has.
    virtual qint32 DanteReceiverCount() { return 0; }
    // Dante modules: the rest of the module. Defaults answer for a module that carries none of it.
    virtual IDanteModuleOwner* Owner() { return nullptr; }
    virtual void SetName(const std::optional<QString>&) {}
    virtual std::optional<QString> MacAddress() { return std::nullopt; }
    virtual void SetMacAddress(const std::optional<QString>&) {}
};

} // namespace ConfigurationObjects::Devices::Interfaces
