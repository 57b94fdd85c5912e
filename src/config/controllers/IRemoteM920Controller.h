#pragma once
// A remote controller of the older M920 series, always reached over the digital audio bus.

#include "config/Forward.h"
#include "config/controllers/IAudioBusEntry.h"
#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteM920Controller : public virtual IController {
public:
    virtual QList<std::shared_ptr<Devices::Interfaces::IDevice>> SystemDeviceList() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BridgeDeviceID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Devices::Interfaces::IDevice>, BridgeDevice)
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, AudioBusNumber)
    /// The local controller's bus entries; none without a local controller.
    virtual std::optional<QList<std::shared_ptr<IAudioBusEntry>>> BusEntries() = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAudioBusEntry>, AudioBus)
};

} // namespace ConfigurationObjects::Controllers
