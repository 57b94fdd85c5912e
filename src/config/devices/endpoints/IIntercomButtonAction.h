#pragma once
// One of the four intercom buttons of an endpoint group.

#include "core/IQivViewModelBase.h"
#include "core/types/Enumerations.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IIntercomButtonAction : public virtual GUI::IQivViewModelBase {
public:
    virtual Types::IntercomButtonActionType ActionType() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
