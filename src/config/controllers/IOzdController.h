#pragma once
// A controller of the older OZD line sharing the system: CobraNet (or a CobraNet/Dante bridge)
// carries its audio on the bundle it transmits; it may have a backup address.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/types/SystemEnumerations.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IOzdController : public virtual IController {
public:
    virtual std::optional<QString> BackupIPAddress() = 0;
    virtual void SetBackupIPAddress(const std::optional<QString>& value) = 0;
    virtual std::optional<Tools::IPv4Address> TypedBackupIPAddress() = 0;
    virtual qint32 RemoteTx() = 0;
    virtual void SetRemoteTx(qint32 value) = 0;
    virtual Types::AudioTransportType AudioTransport() = 0;
    virtual void SetAudioTransport(Types::AudioTransportType value) = 0;
    virtual std::optional<qint32> BridgeDeviceID() = 0;
    virtual void SetBridgeDeviceID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<Devices::Interfaces::IDevice> BridgeDevice() = 0;
    virtual void SetBridgeDevice(const std::shared_ptr<Devices::Interfaces::IDevice>& value) = 0;
};

} // namespace ConfigurationObjects::Controllers
