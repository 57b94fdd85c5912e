#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QtGlobal>
#include <optional>

namespace Model {

// A pattern that selects faults; an unset number matches any value. DeviceID 2147483647 is the
// controller's own device.
struct FaultTriggerKey {
    std::optional<qint32> FaultType;
    std::optional<qint32> DeviceID;
    std::optional<Types::DeviceTypes> DeviceFaultType;
    std::optional<qint32> FaultNumber;

    template <class V> void Fields(V& v)
    {
        v("FaultType", FaultType);
        v("DeviceID", DeviceID);
        v("DeviceFaultType", DeviceFaultType);
        v("FaultNumber", FaultNumber);
    }
};

} // namespace Model
