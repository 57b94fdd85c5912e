#pragma once
// The fault catalogue of the root: five lists of fault descriptions by kind, the SNMP trap
// endpoints, and what relay-zone triggers may name.

#include "config/Forward.h"
#include "config/faults/interfaces/IFaultDescription.h"
#include "config/interfaces/ISnmpEndpoint.h"
#include "core/Forward.h"
#include "core/ObservableList.h"

#include <QList>
#include <memory>

namespace ConfigurationObjects::Faults {

class FaultDescription;

class IFaultDescriptionManager {
public:
    using DescriptionPtr = std::shared_ptr<FaultDescription>;
    using Descriptions = GUI::ReadOnlyObservableList<DescriptionPtr>;

    virtual ~IFaultDescriptionManager() = default;
    virtual IMorv* ParentSystem() = 0;
    /// The devices a description can name: the system itself first, then the root's devices.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<Devices::Interfaces::IDevice>>& FaultDeviceList() = 0;
    /// Every entry a trigger can name, built afresh at each call.
    virtual QList<std::shared_ptr<Interfaces::IFaultDescription>> FaultDescriptions() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::Interfaces::ISnmpEndpoint>>& SnmpEndpoints() = 0;
    virtual const Descriptions& GenericDescriptions() = 0;
    virtual const Descriptions& SpecificDescriptions() = 0;
    virtual const Descriptions& DeviceTypeSpecificDescriptions() = 0;
    virtual const Descriptions& DeviceSpecificDescriptions() = 0;
    virtual const Descriptions& FaultExceptions() = 0;
    /// Appends the endpoint unless it is there already, then marks the manager dirty.
    virtual void AddSnmpEndpoint(const std::shared_ptr<ConfigurationObjects::Interfaces::ISnmpEndpoint>& endpoint) = 0;
    // Each add appends unless an equal entry (same keys and kind) is in that list.
    virtual void AddGenericDescription(const DescriptionPtr& description) = 0;
    virtual void AddSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void AddDeviceTypeSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void AddDeviceSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void RemoveSnmpEndpoint(const std::shared_ptr<ConfigurationObjects::Interfaces::ISnmpEndpoint>& endpoint) = 0;
    // Each remove takes out the first equal entry.
    virtual void RemoveGenericDescription(const DescriptionPtr& description) = 0;
    virtual void RemoveSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void RemoveDeviceTypeSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void RemoveDeviceSpecificDescription(const DescriptionPtr& description) = 0;
    virtual void RemoveFaultException(const DescriptionPtr& description) = 0;
    virtual void AddFaultException(const DescriptionPtr& description) = 0;
};

} // namespace ConfigurationObjects::Faults
