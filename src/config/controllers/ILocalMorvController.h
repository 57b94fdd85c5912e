#pragma once
// The local controller: its network, DHCP and mail-server settings, its front-panel password, the
// priorities and the router of its audio buses, its stand-by system, its own devices and its
// voices. It is a configuration object: devices follow the changes of its netmask and system
// number through its PropertyChanged signal.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/IPrimaryController.h"
#include "config/controllers/ITtsVoiceOwner.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class ILocalMorvController : public virtual IController,
                             public virtual ITtsVoiceOwner,
                             public virtual IPrimaryController,
                             public virtual IDeviceOwner {
public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    using ClassPtr = std::shared_ptr<Interfaces::IAnnouncementClass>;

    /// The addresses device discovery found, in the order found.
    virtual QStringList DiscoveredIpAddresses() = 0;
    /// "0.0.0.0" (stored on the first read) when never set.
    virtual std::optional<QString> Netmask() = 0;
    virtual void SetNetmask(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Gateway() = 0;
    virtual void SetGateway(const std::optional<QString>& value) = 0;
    /// The broadcast address of the controller's network: each byte of `IP` OR NOT the same byte of
    /// `Netmask`; "255.255.255.255" when either is missing or no address.
    virtual QString Broadcast() = 0;
    /// The addresses of the controller's first and second sound card (by device ID).
    virtual std::optional<QString> SoundCardIP() = 0;
    virtual std::optional<QString> SoundCardIP2() = 0;
    virtual bool IsM347() = 0;
    virtual void SetIsM347(bool value) = 0;
    virtual qint32 CalibrationTake() = 0;
    virtual void SetCalibrationTake(qint32 value) = 0;
    /// Four decimal digits; the installation's default while unset.
    virtual std::optional<QString> LCDPassword() = 0;
    virtual void SetLCDPassword(const std::optional<QString>& value) = 0;
    virtual bool IgnoreBrantisMonitorTest() = 0;
    virtual void SetIgnoreBrantisMonitorTest(bool value) = 0;
    virtual qint32 WCFPort() = 0;
    virtual void SetWCFPort(qint32 value) = 0;
    virtual std::optional<QString> SmtpServer() = 0;
    virtual void SetSmtpServer(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> FromEmailAddress() = 0;
    virtual void SetFromEmailAddress(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> SmtpUserName() = 0;
    virtual void SetSmtpUserName(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> SmtpPassword() = 0;
    virtual void SetSmtpPassword(const std::optional<QString>& value) = 0;
    virtual qint32 SmtpPort() = 0;
    virtual void SetSmtpPort(qint32 value) = 0;
    virtual std::optional<QString> AASManagerIP() = 0;
    virtual void SetAASManagerIP(const std::optional<QString>& value) = 0;
    /// The DHCP range; none while the DHCP server is off.
    virtual std::optional<QString> DhcpLowRange() = 0;
    virtual void SetDhcpLowRange(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> DhcpHighRange() = 0;
    virtual void SetDhcpHighRange(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> SkerritID() = 0;
    virtual void SetSkerritID(const std::optional<qint32>& value) = 0;
    /// The root's controllers.
    virtual QList<std::shared_ptr<IController>> Controllers() = 0;
    /// The stand-by system that backs this controller up; null without one.
    virtual std::shared_ptr<IController> SkerritSystem() = 0;
    virtual void SetSkerritSystem(const std::shared_ptr<IController>& value) = 0;
    virtual bool KillSkerrit() = 0;
    virtual void SetKillSkerrit(bool value) = 0;
    virtual bool UseMultiM87K() = 0;
    virtual void SetUseMultiM87K(bool value) = 0;
    /// Every device of the system.
    virtual QList<DevicePtr> SystemDevices() = 0;
    virtual std::optional<qint32> BusRouterDeviceID() = 0;
    virtual void SetBusRouterDeviceID(const std::optional<qint32>& value) = 0;
    virtual DevicePtr BusRouter() = 0;
    virtual void SetBusRouter(const DevicePtr& value) = 0;
    virtual std::optional<qint32> LocalBusPriorityID() = 0;
    virtual void SetLocalBusPriorityID(const std::optional<qint32>& value) = 0;
    /// The root's announcement classes.
    virtual QList<ClassPtr> AnnouncementClasses() = 0;
    virtual ClassPtr LocalBusPriority() = 0;
    virtual void SetLocalBusPriority(const ClassPtr& value) = 0;
    virtual std::optional<qint32> RemoteBusPriorityID() = 0;
    virtual void SetRemoteBusPriorityID(const std::optional<qint32>& value) = 0;
    virtual ClassPtr RemoteBusPriority() = 0;
    virtual void SetRemoteBusPriority(const ClassPtr& value) = 0;
    /// While unset, the median class by priority (stored on the first read that finds classes).
    virtual std::optional<qint32> ToneSchedulePriorityID() = 0;
    virtual void SetToneSchedulePriorityID(const std::optional<qint32>& value) = 0;
    virtual ClassPtr ToneSchedulePriority() = 0;
    virtual void SetToneSchedulePriority(const ClassPtr& value) = 0;
    virtual bool UnicastAnnouncementReport() = 0;
    virtual void SetUnicastAnnouncementReport(bool value) = 0;
    /// The mic number of the controller's telephone interface; none without one.
    virtual std::optional<qint32> TelephoneMicNumber() = 0;
    virtual void SetTelephoneMicNumber(const std::optional<qint32>& value) = 0;

    virtual void ClearDiscoveredIpAddresses() = 0;
    virtual void AddDiscoveredIpAddress(const QString& address) = 0;
    virtual void AddTtsVoice(const std::shared_ptr<TtsVoice>& voice) = 0;
    virtual void ClearTtsVoices() = 0;
};

} // namespace ConfigurationObjects::Controllers
