#pragma once
// A device that sends CobraNet bundles.

#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetTransmitterOwner {
public:
    virtual ~ICobranetTransmitterOwner() = default;
    /// Every transmitter as stored, without bringing the list into the shape the type needs.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ICobranetTransmitter>>& RawTransmitters() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
