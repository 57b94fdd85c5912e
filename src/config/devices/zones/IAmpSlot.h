#pragma once
// An amplifier card slot of a frame: the card fitted in it decides which of the two zones behind
// it are in use.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IAmpSlotOwner;

class IAmpSlot : public virtual GUI::IQivViewModelBase {
public:
    /// The frame; non-owning.
    virtual IAmpSlotOwner* Owner() const = 0;
    /// Counted from 1.
    virtual qint32 SlotNumber() const = 0;
    /// 0 without a card (or for a card kind without a member), 1 for a single-channel card, else 2.
    virtual qint32 CardNumChannels() const = 0;
    QIV_INTERFACE_PROPERTY(bool, BackupEnabled)
    virtual bool IsLineDriver() const = 0;
    virtual Types::AmpTypes AmpType() const = 0;
    virtual void SetAmpType(Types::AmpTypes value) = 0;
    virtual std::shared_ptr<IAmpSlot> Clone() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
