#pragma once
// The controller of another system of this product line that this system exchanges audio with.

#include "config/Forward.h"
#include "config/controllers/IAudioBusEntry.h"
#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteMorvController : public virtual IController {
public:
    /// The CobraNet bundle it transmits on; none unless CobraNet carries its audio.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, RemoteTx)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SkerritID)
    /// The stand-by controller that backs the remote system up; null without one.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IController>, SkerritSystem)
    /// Every device of the root (the bridge-device choices).
    virtual QList<std::shared_ptr<Devices::Interfaces::IDevice>> SystemDeviceList() = 0;
    virtual bool HasAudioBuses() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, AudioBusNumber)
    /// The local controller's bus entries; empty without a local controller.
    virtual QList<std::shared_ptr<IAudioBusEntry>> BusEntries() = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAudioBusEntry>, AudioBus)
};

} // namespace ConfigurationObjects::Controllers
