#pragma once
// One fault a relay zone follows: device type, device, fault type and fault number, each optional
// (an absent value leaves that part open).

#include "config/Forward.h"
#include "config/faults/interfaces/IFaultDescription.h"
#include "core/IQivViewModelBase.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Faults::Interfaces {

class IFaultTriggerKey : public virtual GUI::IQivViewModelBase {
public:
    virtual Devices::Interfaces::IRelayZone* ParentZone() = 0;
    virtual std::optional<qint32> FaultType() = 0;
    virtual std::optional<qint32> FaultNumber() = 0;
    /// 2147483647 stands for the system itself.
    virtual std::optional<qint32> DeviceID() = 0;
    /// The number of a device type.
    virtual std::optional<qint32> DeviceTypeID() = 0;
    /// The first entry of the catalogue's trigger choices with the same four values; none when no
    /// entry matches or the key has no zone.
    virtual std::shared_ptr<IFaultDescription> Description() = 0;
    virtual std::shared_ptr<IFaultTriggerKey> CloneKey() = 0;
};

} // namespace ConfigurationObjects::Faults::Interfaces
