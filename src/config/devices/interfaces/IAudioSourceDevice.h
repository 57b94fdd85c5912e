#pragma once
// A device with audio inputs.

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/ObservableList.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioSourceDevice : public virtual IDevice {
public:
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IAudioSource>>& AudioFeeds() = 0;
    /// Whether the device's inputs have adjustable levels.
    virtual bool HasInputLevels() = 0;
    /// Whether the inputs can feed phantom power; always has a value.
    virtual std::optional<bool> HasPhantomPower() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
