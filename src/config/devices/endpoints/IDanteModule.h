#pragma once
// A Dante network-audio module of a device.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDanteModule : public virtual GUI::IQivViewModelBase {
public:
    virtual std::optional<QString> Name() = 0;
    /// The module's address; "0.0.0.0" when none is stored.
    virtual QString IpAddress() = 0;
    virtual void SetIpAddress(const QString& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
