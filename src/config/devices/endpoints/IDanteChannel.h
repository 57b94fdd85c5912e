/*
 * Abstract interfaces link each Dante channel to the module that owns it. A transmitter or
 * receiver gives its number and name and leads back to its owner through a raw pointer, while the
 * owner takes in and gives up channels as shared pointers. Transmit and receive sides have
 * separate owner interfaces, so a class can implement one of them or both.
 */
#pragma once
// The transmit and receive channels of a Dante module, and the module as their owner.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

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
    QIV_INTERFACE_PROPERTY(qint32, Number)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
};

class IDanteReceiver : public virtual GUI::IQivViewModelBase {
public:
    virtual IDanteReceiverOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(qint32, Number)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
};

// Not derived from IQivViewModelBase, unlike the channels: code that holds just this pointer needs
// a cast to reach the view model behind it.
class IDanteTransmitterOwner {
public:
    virtual ~IDanteTransmitterOwner() = default;
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(qint32, TransmitterCount)
    virtual bool CanEditTransmitters() = 0;
    virtual void AddDanteTransmitter(const std::shared_ptr<IDanteTransmitter>& transmitter) = 0;
    virtual void RemoveDanteTransmitter(const std::shared_ptr<IDanteTransmitter>& transmitter) = 0;
};

class IDanteReceiverOwner {
public:
    virtual ~IDanteReceiverOwner() = default;
    QIV_INTERFACE_PROPERTY(qint32, ReceiverCount)
    virtual bool CanEditReceivers() = 0;
    virtual void AddDanteReceiver(const std::shared_ptr<IDanteReceiver>& receiver) = 0;
    virtual void RemoveDanteReceiver(const std::shared_ptr<IDanteReceiver>& receiver) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
