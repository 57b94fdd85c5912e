#pragma once
// A remote controller of the older M920 series, always reached over the digital audio bus.

#include "config/Forward.h"
#include "config/controllers/IAudioBusEntry.h"
#include "config/controllers/IController.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteM920Controller : public virtual IController {
public:
    virtual QList<std::shared_ptr<Devices::Interfaces::IDevice>> SystemDeviceList() = 0;
    virtual std::optional<qint32> BridgeDeviceID() = 0;
    virtual void SetBridgeDeviceID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<Devices::Interfaces::IDevice> BridgeDevice() = 0;
    virtual void SetBridgeDevice(const std::shared_ptr<Devices::Interfaces::IDevice>& value) = 0;
    virtual std::optional<quint32> AudioBusNumber() = 0;
    virtual void SetAudioBusNumber(const std::optional<quint32>& value) = 0;
    /// The local controller's bus entries; none without a local controller.
    virtual std::optional<QList<std::shared_ptr<IAudioBusEntry>>> BusEntries() = 0;
    virtual std::shared_ptr<IAudioBusEntry> AudioBus() = 0;
    virtual void SetAudioBus(const std::shared_ptr<IAudioBusEntry>& value) = 0;
};

} // namespace ConfigurationObjects::Controllers
