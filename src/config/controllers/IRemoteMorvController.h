#pragma once
// The controller of another system of this product line that this system exchanges audio with.

#include "config/Forward.h"
#include "config/controllers/IAudioBusEntry.h"
#include "config/controllers/IController.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteMorvController : public virtual IController {
public:
    /// The CobraNet bundle it transmits on; none unless CobraNet carries its audio.
    virtual std::optional<qint32> RemoteTx() = 0;
    virtual void SetRemoteTx(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> SkerritID() = 0;
    virtual void SetSkerritID(const std::optional<qint32>& value) = 0;
    /// The stand-by controller that backs the remote system up; null without one.
    virtual std::shared_ptr<IController> SkerritSystem() = 0;
    virtual void SetSkerritSystem(const std::shared_ptr<IController>& value) = 0;
    /// Every device of the root (the bridge-device choices).
    virtual QList<std::shared_ptr<Devices::Interfaces::IDevice>> SystemDeviceList() = 0;
    virtual bool HasAudioBuses() = 0;
    virtual std::optional<quint32> AudioBusNumber() = 0;
    virtual void SetAudioBusNumber(const std::optional<quint32>& value) = 0;
    /// The local controller's bus entries; empty without a local controller.
    virtual QList<std::shared_ptr<IAudioBusEntry>> BusEntries() = 0;
    virtual std::shared_ptr<IAudioBusEntry> AudioBus() = 0;
    virtual void SetAudioBus(const std::shared_ptr<IAudioBusEntry>& value) = 0;
};

} // namespace ConfigurationObjects::Controllers
