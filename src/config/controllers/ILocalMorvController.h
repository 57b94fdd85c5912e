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
#include "core/PropertyDeclaration.h"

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

    ILocalMorvController* AsLocal() final { return this; }

    /// The addresses device discovery found, in the order found.
    virtual QStringList DiscoveredIpAddresses() = 0;
    /// "0.0.0.0" (stored on the first read) when never set.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Netmask)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Gateway)
    /// The broadcast address of the controller's network: each byte of `IP` OR NOT the same byte of
    /// `Netmask`; "255.255.255.255" when either is missing or no address.
    virtual QString Broadcast() = 0;
    /// The addresses of the controller's first and second sound card (by device ID).
    virtual std::optional<QString> SoundCardIP() = 0;
    virtual std::optional<QString> SoundCardIP2() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsM347)
    QIV_INTERFACE_PROPERTY(qint32, CalibrationTake)
    /// Four decimal digits; the installation's default while unset.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, LCDPassword)
    QIV_INTERFACE_PROPERTY(bool, IgnoreBrantisMonitorTest)
    QIV_INTERFACE_PROPERTY(qint32, WCFPort)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SmtpServer)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, FromEmailAddress)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SmtpUserName)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SmtpPassword)
    QIV_INTERFACE_PROPERTY(qint32, SmtpPort)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, AASManagerIP)
    /// The DHCP range; none while the DHCP server is off.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, DhcpLowRange)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, DhcpHighRange)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SkerritID)
    /// The root's controllers.
    virtual QList<std::shared_ptr<IController>> Controllers() = 0;
    /// The stand-by system that backs this controller up; null without one.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IController>, SkerritSystem)
    QIV_INTERFACE_PROPERTY(bool, KillSkerrit)
    QIV_INTERFACE_PROPERTY(bool, UseMultiM87K)
    /// Every device of the system.
    virtual QList<DevicePtr> SystemDevices() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BusRouterDeviceID)
    QIV_INTERFACE_PROPERTY(DevicePtr, BusRouter)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, LocalBusPriorityID)
    /// The root's announcement classes.
    virtual QList<ClassPtr> AnnouncementClasses() = 0;
    QIV_INTERFACE_PROPERTY(ClassPtr, LocalBusPriority)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, RemoteBusPriorityID)
    QIV_INTERFACE_PROPERTY(ClassPtr, RemoteBusPriority)
    /// While unset, the median class by priority (stored on the first read that finds classes).
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ToneSchedulePriorityID)
    QIV_INTERFACE_PROPERTY(ClassPtr, ToneSchedulePriority)
    QIV_INTERFACE_PROPERTY(bool, UnicastAnnouncementReport)
    /// The mic number of the controller's telephone interface; none without one.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TelephoneMicNumber)

    virtual void ClearDiscoveredIpAddresses() = 0;
    virtual void AddDiscoveredIpAddress(const QString& address) = 0;
    virtual void AddTtsVoice(const std::shared_ptr<TtsVoice>& voice) = 0;
    virtual void ClearTtsVoices() = 0;
};

} // namespace ConfigurationObjects::Controllers
