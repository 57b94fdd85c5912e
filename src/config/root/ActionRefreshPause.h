#pragma once
// Holds the devices' action-list refresh off for one scope: while a whole configuration is read or
// the built-in menus are rebuilt, attaching actions must not rebuild a device's effective actions
// at every step. The switch is the process's one (Device::RefreshActionList); the pause holds it
// off on its own thread only. The pause turns it on when the scope ends, also by an exception, so a
// failed load cannot leave every device of the process without its refresh.

#include "config/devices/DeviceActionSlots.h"

namespace ConfigurationObjects {

class ActionRefreshPause {
public:
    ActionRefreshPause() { Devices::DeviceActionSlots::PauseRefresh(); }
    ~ActionRefreshPause() { Devices::DeviceActionSlots::ResumeRefresh(); }
    ActionRefreshPause(const ActionRefreshPause&) = delete;
    ActionRefreshPause& operator=(const ActionRefreshPause&) = delete;
};

} // namespace ConfigurationObjects
