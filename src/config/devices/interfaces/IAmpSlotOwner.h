#pragma once
// A device with amplifier card slots.

#include "config/devices/zones/IAmpSlot.h"
#include "core/ObservableList.h"
#include "core/PropertyName.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IAmpSlotOwner {
public:
    virtual ~IAmpSlotOwner() = default;
    QIV_PROPERTY_NAME(AmpSlots)
    /// Empty for devices without slots.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IAmpSlot>>& AmpSlots() = 0;
    /// Whether the frame's backup amplifier is fitted; none unless the frame says so.
    virtual bool BackupAmpInstalled() { return false; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
