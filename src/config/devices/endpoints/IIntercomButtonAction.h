#pragma once
// One of the four intercom buttons of an endpoint group.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDevice;

class IIntercomButtonAction : public virtual GUI::IQivViewModelBase {
public:
    virtual IDevice* ParentDevice() = 0;
    virtual qint32 ButtonNumber() = 0;
    virtual void SetButtonNumber(qint32 value) = 0;
    virtual Types::IntercomButtonActionType ActionType() = 0;
    virtual void SetActionType(Types::IntercomButtonActionType value) = 0;
    virtual std::optional<qint32> EventIDToStart() = 0;
    virtual void SetEventIDToStart(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<ConfigurationObjects::Interfaces::IEvent> EventToStart() = 0;
    virtual void SetEventToStart(const std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>& value) = 0;
    virtual std::optional<QString> NumbersToDial() = 0;
    virtual void SetNumbersToDial(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> GlobalActionID() = 0;
    virtual void SetGlobalActionID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction> GlobalAction() = 0;
    virtual void SetGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& value) = 0;
    virtual std::optional<Types::LogicStates> ActiveState() = 0;
    virtual void SetActiveState(const std::optional<Types::LogicStates>& value) = 0;
    /// A copy that belongs to `device`.
    virtual std::shared_ptr<IIntercomButtonAction> Clone(IDevice* device) = 0;
    virtual void SetParent(IDevice* device) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
