#pragma once
// The transmit and receive channels of a Dante module, and the module as their owner.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDanteTransmitterOwner;
class IDanteReceiverOwner;

class IDanteTransmitter : public virtual GUI::IQivViewModelBase {
public:
    virtual IDanteTransmitterOwner* Owner() = 0;
    virtual qint32 Number() = 0;
    virtual void SetNumber(qint32 value) = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
};

class IDanteReceiver : public virtual GUI::IQivViewModelBase {
public:
    virtual IDanteReceiverOwner* Owner() = 0;
    virtual qint32 Number() = 0;
    virtual void SetNumber(qint32 value) = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
};

class IDanteTransmitterOwner {
public:
    virtual ~IDanteTransmitterOwner() = default;
    virtual IMorv* ParentSystem() = 0;
    virtual qint32 TransmitterCount() = 0;
    virtual void SetTransmitterCount(qint32 value) = 0;
    virtual bool CanEditTransmitters() = 0;
    virtual void AddDanteTransmitter(const std::shared_ptr<IDanteTransmitter>& transmitter) = 0;
    virtual void RemoveDanteTransmitter(const std::shared_ptr<IDanteTransmitter>& transmitter) = 0;
};

class IDanteReceiverOwner {
public:
    virtual ~IDanteReceiverOwner() = default;
    virtual qint32 ReceiverCount() = 0;
    virtual void SetReceiverCount(qint32 value) = 0;
    virtual bool CanEditReceivers() = 0;
    virtual void AddDanteReceiver(const std::shared_ptr<IDanteReceiver>& receiver) = 0;
    virtual void RemoveDanteReceiver(const std::shared_ptr<IDanteReceiver>& receiver) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
