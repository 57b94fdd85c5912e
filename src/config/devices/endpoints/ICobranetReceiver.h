#pragma once
// A CobraNet receive bundle of a device.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetReceiver : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
