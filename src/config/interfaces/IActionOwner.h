#pragma once
// What owns configured actions: the root, a device, an event, a global or a scheduled action.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Interfaces {

class IActionOwner {
public:
    virtual ~IActionOwner() = default;

    /// The root the owner belongs to; non-owning, the root outlives its objects.
    virtual IMorv* ParentSystem() = 0;
    /// Makes sure the owner holds an action for every slot it offers (devices fill their buttons).
    virtual void BuildActionSlots() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<MorvAction>>& Actions() = 0;
    virtual void AddAction(const std::shared_ptr<MorvAction>& action) = 0;
    virtual void RemoveAction(const std::shared_ptr<MorvAction>& action) = 0;
};

} // namespace ConfigurationObjects::Interfaces
