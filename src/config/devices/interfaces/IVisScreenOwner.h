/*
 * Lets callers read and watch a device's screens through one accessor that offers no way to add or
 * remove them.
 */
#pragma once
// A device with visual-sign screens.

#include "config/devices/endpoints/IVisScreen.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IVisScreenOwner {
public:
    virtual ~IVisScreenOwner() = default;
    // Non-const, so a caller needs a mutable owner even to read; copying a listed pointer shares
    // ownership of that screen.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IVisScreen>>& VisScreens() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
