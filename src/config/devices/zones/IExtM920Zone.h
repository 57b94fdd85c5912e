#pragma once
// A zone of an external older-series controller, as its device sees it.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IExtM920Zone : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
