#pragma once
// An audio input of a device. Levels owned by an input tell it when their value changes, since the
// input's phantom-power switch follows its level.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioSource : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
