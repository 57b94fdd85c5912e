#pragma once
// One entry of the fault catalogue: a text for a fault code, keyed by as much of (device type,
// device, fault type, fault number) as its kind needs.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"

#include <QString>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Faults {

class FaultDescriptionManager;

namespace Interfaces {

class IFaultDescription : public virtual GUI::IQivViewModelBase {
public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    QIV_INTERFACE_PROPERTY(Types::FaultDescriptionType, Type)
    virtual FaultDescriptionManager* ParentManager() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, FaultType)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, FaultNumber)
    QIV_INTERFACE_PROPERTY(std::optional<Types::DeviceTypes>, DeviceFaultType)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, FaultDeviceID)
    virtual QString DeviceTypeName() = 0;
    QIV_INTERFACE_PROPERTY(DevicePtr, FaultDevice)
    virtual QString FaultDeviceName() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
};

} // namespace Interfaces
} // namespace ConfigurationObjects::Faults
