#pragma once
// A CobraNet receive bundle of a device.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/AudioEnumerations.h"

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetReceiverOwner;

class ICobranetReceiver : public virtual GUI::IQivViewModelBase {
public:
    virtual ICobranetReceiverOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// The ID as stored, 0 while none is assigned: what a scan for the next free ID reads, so that
    /// scanning assigns nothing.
    virtual qint32 StoredID() = 0;
    QIV_INTERFACE_PROPERTY(qint32, Bundle)
    QIV_INTERFACE_PROPERTY(Types::CobranetReceiverTypes, Type)
    QIV_INTERFACE_PROPERTY(qint32, NumberOfChannels)
};

} // namespace ConfigurationObjects::Devices::Interfaces
