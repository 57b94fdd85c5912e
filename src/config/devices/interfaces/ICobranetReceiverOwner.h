#pragma once
// A device that receives CobraNet bundles.

#include "config/devices/endpoints/ICobranetReceiver.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetReceiverOwner {
public:
    virtual ~ICobranetReceiverOwner() = default;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ICobranetReceiver>>& Receivers() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
