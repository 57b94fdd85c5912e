#pragma once
// The fault-description catalogue of the root, as far as it owns the SNMP endpoints.

#include "config/interfaces/ISnmpEndpoint.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Faults {

class IFaultDescriptionManager {
public:
    virtual ~IFaultDescriptionManager() = default;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ISnmpEndpoint>>& SnmpEndpoints() = 0;
    /// Appends the endpoint unless it is there already, then marks the manager dirty.
    virtual void AddSnmpEndpoint(const std::shared_ptr<Interfaces::ISnmpEndpoint>& endpoint) = 0;
};

} // namespace ConfigurationObjects::Faults
