#pragma once
// One entry of the fault catalogue: a text for a fault code, keyed by as much of (device type,
// device, fault type, fault number) as its kind needs.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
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

    virtual Types::FaultDescriptionType Type() = 0;
    virtual void SetType(Types::FaultDescriptionType value) = 0;
    virtual FaultDescriptionManager* ParentManager() = 0;
    virtual std::optional<qint32> FaultType() = 0;
    virtual void SetFaultType(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> FaultNumber() = 0;
    virtual void SetFaultNumber(const std::optional<qint32>& value) = 0;
    virtual std::optional<Types::DeviceTypes> DeviceFaultType() = 0;
    virtual void SetDeviceFaultType(const std::optional<Types::DeviceTypes>& value) = 0;
    virtual std::optional<qint32> FaultDeviceID() = 0;
    virtual void SetFaultDeviceID(const std::optional<qint32>& value) = 0;
    virtual QString DeviceTypeName() = 0;
    virtual DevicePtr FaultDevice() = 0;
    virtual void SetFaultDevice(const DevicePtr& value) = 0;
    virtual QString FaultDeviceName() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
};

} // namespace Interfaces
} // namespace ConfigurationObjects::Faults
