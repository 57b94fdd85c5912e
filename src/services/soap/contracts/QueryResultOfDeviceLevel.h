/*
 * Fixes the entity type of QueryResultOf to DeviceLevel and adds the contract name; members and
 * Fields are inherited.
 */
#pragma once
// The levels `GetLevels` found.
#include "services/soap/contracts/DeviceLevel.h"
#include "services/soap/contracts/QueryResultOf.h"

namespace DomainServices {

struct QueryResultOfDeviceLevel : QueryResultOf<DeviceLevel> {
    static constexpr const char* DataContractName = "QueryResultOfDeviceLevel";
};

} // namespace DomainServices
