#pragma once
#include "core/types/Enumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// A pattern that selects faults; a field without a value matches any value.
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
