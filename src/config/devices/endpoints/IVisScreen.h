#pragma once
// A screen of a visual information sign.

#include "core/IQivViewModelBase.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IVisScreen : public virtual GUI::IQivViewModelBase {
};

} // namespace ConfigurationObjects::Devices::Interfaces
