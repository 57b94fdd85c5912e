#pragma once
// A device that sends CobraNet bundles.

#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "core/ObservableList.h"
#include "core/PropertyName.h"

#include <algorithm>
#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetTransmitterOwner {
public:
    virtual ~ICobranetTransmitterOwner() = default;
    QIV_PROPERTY_NAME(Transmitters)
    /// Every transmitter as stored, without bringing the list into the shape the type needs.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ICobranetTransmitter>>& RawTransmitters() = 0;
    /// The transmitters in the shape the type needs; the stored list unless an owner shapes it.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<ICobranetTransmitter>>& Transmitters() { return RawTransmitters(); }
    /// One more than the largest transmitter ID of this owner, 1 for the first.
    virtual qint32 NextTransmitterID()
    {
        qint32 largest = 0;
        for (const auto& transmitter : RawTransmitters().items())
            if (transmitter)
                largest = std::max(largest, transmitter->StoredID());
        return largest + 1;
    }
};

} // namespace ConfigurationObjects::Devices::Interfaces
