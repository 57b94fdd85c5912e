/*
 * Abstract view of one intercom button: what it does when pressed, plus the event, numbers or
 * global action that goes with it. The event and the global action can each be reached both as an
 * ID and as an object.
 */
#pragma once
// One of the four intercom buttons of an endpoint group.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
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
    QIV_INTERFACE_PROPERTY(qint32, ButtonNumber)
    QIV_INTERFACE_PROPERTY(Types::IntercomButtonActionType, ActionType)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EventIDToStart)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>, EventToStart)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, NumbersToDial)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, GlobalActionID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>, GlobalAction)
    QIV_INTERFACE_PROPERTY(std::optional<Types::LogicStates>, ActiveState)
    /// A copy that belongs to `device`.
    virtual std::shared_ptr<IIntercomButtonAction> Clone(IDevice* device) = 0;
    // Changes which device ParentDevice answers. The raw pointer carries no ownership, so the
    // device has to outlive the button or be replaced here first.
    virtual void SetParent(IDevice* device) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
