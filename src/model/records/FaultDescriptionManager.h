#pragma once
#include "model/records/FaultDescription.h"
#include "model/records/SnmpEndpoint.h"

#include <QList>
#include <optional>

namespace Model {

// The fault-supervision document: fault texts from the most general to the exceptions, and the
// receivers of the SNMP traps sent for faults.
struct FaultDescriptionManager {
    std::optional<QList<FaultDescription>> FaultExceptions;
    std::optional<QList<FaultDescription>> DeviceSpecificDescriptions;
    std::optional<QList<FaultDescription>> DeviceTypeSpecificDescriptions;
    std::optional<QList<FaultDescription>> SpecificDescriptions;
    std::optional<QList<FaultDescription>> GenericDescriptions;
    std::optional<QList<SnmpEndpoint>> SnmpEndpoints;

    template <class V> void Fields(V& v)
    {
        v("FaultExceptions", FaultExceptions);
        v("DeviceSpecificDescriptions", DeviceSpecificDescriptions);
        v("DeviceTypeSpecificDescriptions", DeviceTypeSpecificDescriptions);
        v("SpecificDescriptions", SpecificDescriptions);
        v("GenericDescriptions", GenericDescriptions);
        v("SnmpEndpoints", SnmpEndpoints);
    }
};

} // namespace Model
