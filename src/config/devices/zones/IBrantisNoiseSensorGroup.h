#pragma once
// A group of eight noise sensors of a Brantis noise-sensing device.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IBrantisNoiseSensorGroup : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
