#pragma once
// A device with audio inputs.

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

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
    // Audio inputs: the device's role as a source of background music.
    /// None for a type that cannot be a BGM source.
    QIV_INTERFACE_PROPERTY(std::optional<bool>, IsBGMSource)
    /// The input the BGM channels start at; none unless the device is a BGM source.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, FirstBGMInput)
};

} // namespace ConfigurationObjects::Devices::Interfaces
