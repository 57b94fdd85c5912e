#pragma once
// A CobraNet transmit bundle of a device.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/AudioEnumerations.h"

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetTransmitterOwner;

class ICobranetTransmitter : public virtual GUI::IQivViewModelBase {
public:
    virtual ICobranetTransmitterOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// The ID as stored, 0 while none is assigned: what a scan for the next free ID reads, so that
    /// scanning assigns nothing.
    virtual qint32 StoredID() = 0;
    /// The bundle number; 0 while none is given and while the transmitter is unused.
    QIV_INTERFACE_PROPERTY(qint32, Bundle)
    QIV_INTERFACE_PROPERTY(Types::CobranetTransmitterTypes, Type)
    QIV_INTERFACE_PROPERTY(qint32, NumberOfChannels)
};

} // namespace ConfigurationObjects::Devices::Interfaces
