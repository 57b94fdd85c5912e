#pragma once
// A device that holds SIP extensions: the telephone interface. It hands out their local ports and
// tells them the SIP settings that apply to it.

#include "config/devices/interfaces/ISipExtension.h"
#include "core/Forward.h"
#include "core/ObservableList.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class ISipExtensionOwner {
public:
    using ExtensionPtr = std::shared_ptr<ISipExtension>;
    using LocationPtr = std::shared_ptr<GUI::Tools::IpLocation>;

    virtual ~ISipExtensionOwner() = default;
    virtual IMorv* ParentSystem() = 0;
    virtual qint32 ID() = 0;
    /// In order.
    virtual QList<ExtensionPtr> SIPExtensions() = 0;
    virtual void AddSipExtension(const ExtensionPtr& extension) = 0;
    virtual void RemoveSipExtension(const ExtensionPtr& extension) = 0;
    virtual void ClearSipExtensions() = 0;

    /// The SIP configuration's values for a telephone interface; none for other devices (the user
    /// domain also none through a trunk).
    virtual std::optional<QString> UserDomain() = 0;
    virtual LocationPtr Proxy() = 0;
    virtual LocationPtr BackupProxy() = 0;
    virtual LocationPtr StunServer() = 0;
    virtual LocationPtr OutboundProxy() = 0;
    virtual QString LocalSipIpAddress() = 0;

    /// The lowest port from 5065 up that no extension of the device holds and that is not forbidden.
    virtual quint32 NextSIPPort() = 0;
    /// The next step of 6 above 40000 and above every port the device's extensions hold.
    virtual quint32 NextRTPPort() = 0;

    // SIP configuration: the local SIP address the device keeps (the SIP configuration's rules decide
    // what it answers) and its extensions as a list one can watch. Devices without them keep none.
    virtual std::optional<QString> StoredLocalSipIpAddress() { return std::nullopt; }
    virtual void SetStoredLocalSipIpAddress(const std::optional<QString>& /*value*/) {}
    /// None when the device has no list to watch.
    virtual const GUI::ReadOnlyObservableList<ExtensionPtr>* ObservableSIPExtensions() { return nullptr; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
