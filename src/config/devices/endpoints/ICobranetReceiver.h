#pragma once
// A CobraNet receive bundle of a device.

#include "core/IQivViewModelBase.h"
#include "core/types/AudioEnumerations.h"

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetReceiverOwner;

class ICobranetReceiver : public virtual GUI::IQivViewModelBase {
public:
    virtual ICobranetReceiverOwner* Owner() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// The ID as stored, 0 while none is assigned: what a scan for the next free ID reads, so that
    /// scanning assigns nothing.
    virtual qint32 StoredID() = 0;
    virtual qint32 Bundle() = 0;
    virtual void SetBundle(qint32 value) = 0;
    virtual Types::CobranetReceiverTypes Type() = 0;
    virtual void SetType(Types::CobranetReceiverTypes value) = 0;
    virtual qint32 NumberOfChannels() = 0;
    virtual void SetNumberOfChannels(qint32 value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
