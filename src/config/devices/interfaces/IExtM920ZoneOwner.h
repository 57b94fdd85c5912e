#pragma once
// A gateway device that lists the zones of an external older-series paging system.

#include "config/devices/zones/IExtM920Zone.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IExtM920ZoneOwner {
public:
    virtual ~IExtM920ZoneOwner() = default;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IExtM920Zone>>& ExtM920Zones() = 0;
    /// The largest ID among the external zones (at least 0) plus 1; a zone asking for its own ID
    /// reads -1 meanwhile.
    virtual qint32 NextExtM920ZoneID() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
