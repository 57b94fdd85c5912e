#pragma once
// A device that receives CobraNet bundles.

#include "config/devices/endpoints/ICobranetReceiver.h"
#include "core/ObservableList.h"

#include <algorithm>
#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetReceiverOwner {
public:
    virtual ~ICobranetReceiverOwner() = default;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ICobranetReceiver>>& Receivers() = 0;
    /// One more than the largest receiver ID of this owner, 1 for the first.
    virtual qint32 NextReceiverID()
    {
        qint32 largest = 0;
        for (const auto& receiver : Receivers().items())
            if (receiver)
                largest = std::max(largest, receiver->StoredID());
        return largest + 1;
    }
};

} // namespace ConfigurationObjects::Devices::Interfaces
