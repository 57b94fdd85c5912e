#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// The text that describes one fault, or a group of faults where numbers are left unset.
// FaultDeviceID 2147483647 is the controller's own device.
struct FaultDescription {
    std::optional<qint32> FaultDeviceID;
    std::optional<qint32> FaultNumber;
    std::optional<Types::DeviceTypes> DeviceFaultType;
    std::optional<qint32> FaultType;
    std::optional<QString> Description;

    template <class V> void Fields(V& v)
    {
        v("FaultDeviceID", FaultDeviceID);
        v("FaultNumber", FaultNumber);
        v("DeviceFaultType", DeviceFaultType);
        v("FaultType", FaultType);
        v("Description", Description);
    }
};

} // namespace Model
