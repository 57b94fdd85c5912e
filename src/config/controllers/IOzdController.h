#pragma once
// A controller of the older OZD line sharing the system: CobraNet (or a CobraNet/Dante bridge)
// carries its audio on the bundle it transmits; it may have a backup address.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "core/PropertyDeclaration.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/types/SystemEnumerations.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IOzdController : public virtual IController {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, BackupIPAddress)
    virtual std::optional<Tools::IPv4Address> TypedBackupIPAddress() = 0;
    QIV_INTERFACE_PROPERTY(qint32, RemoteTx)
    QIV_INTERFACE_PROPERTY(Types::AudioTransportType, AudioTransport)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BridgeDeviceID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Devices::Interfaces::IDevice>, BridgeDevice)
};

} // namespace ConfigurationObjects::Controllers
