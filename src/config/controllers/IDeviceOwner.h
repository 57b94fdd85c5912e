#pragma once
// A controller that lists devices as its own (the local controller, a stand-by system).

#include "core/PropertyDeclaration.h"
#include "config/Forward.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Controllers {

class IDeviceOwner {
public:
    virtual ~IDeviceOwner() = default;
    /// The controller's own devices, in list order.
    virtual QList<std::shared_ptr<Devices::Interfaces::IDevice>> DeviceList() = 0;
    /// The device an editor has selected among them; selecting marks nothing dirty.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Devices::Interfaces::IDevice>, CurrentlySelectedDevice)
};

} // namespace ConfigurationObjects::Controllers
