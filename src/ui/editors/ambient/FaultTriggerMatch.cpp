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
    const auto type = description->DeviceFaultType();
    const std::optional<qint32> typeNumber = type ? std::optional<qint32>(static_cast<qint32>(*type)) : std::nullopt;
    return key.FaultType() == description->FaultType() && key.FaultNumber() == description->FaultNumber()
           && key.DeviceID() == description->FaultDeviceID() && key.DeviceTypeID() == typeNumber;
}

} // namespace Controls::Devices
