#pragma once
// One noise sensor input of a device.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class INoiseSensor : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
