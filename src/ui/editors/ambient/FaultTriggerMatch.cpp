/*
 * Decides whether a trigger key and a fault description stand for the same fault; the zone trigger
 * dialog asks this before it adds a key.
 */
#include "ui/editors/ambient/FaultTriggerMatch.h"

#include "config/faults/interfaces/IFaultDescription.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"

#include <optional>

namespace Controls::Devices {

bool KeyMatchesDescription(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey& key,
                           ConfigurationObjects::Faults::Interfaces::IFaultDescription* description)
{
    if (!description)
        return false;
    // Compared by hand: an optional built from another optional trips GCC's -O3 maybe-uninitialized.
    const auto type = description->DeviceFaultType();
    const auto keyType = key.DeviceTypeID();
    // Presence is compared first, so the values are read only when both sides have one. Both
    // absent agree, 5 against absent differs, and 5 against 5 agrees.
    const bool sameType = type.has_value() == keyType.has_value() && (!type || static_cast<qint32>(*type) == *keyType);
    return sameType && key.FaultType() == description->FaultType() && key.FaultNumber() == description->FaultNumber()
           && key.DeviceID() == description->FaultDeviceID();
}

} // namespace Controls::Devices
