/*
 * Exposes a device's logic inputs as a read-only observable list, without tying callers to a
 * concrete device class.
 */
#pragma once
// A device with logic inputs.

#include "config/devices/interfaces/ILogicInput.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ILogicInputOwner {
public:
    virtual ~ILogicInputOwner() = default;
    // Returned by reference, so an implementer must hand out a list that outlives the call, not a
    // temporary.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ILogicInput>>& LogicInputs() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
