#pragma once
// An amplifier card slot of a frame.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IAmpSlot : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
