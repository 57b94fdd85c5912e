#pragma once
// A controller (the local one or another system) as the configuration sees it.

#include "config/tools/ipv4/IPv4Address.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/SystemEnumerations.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class ILocalMorvController;

class IController : public virtual GUI::IQivViewModelBase {
public:
    QIV_PROPERTY_NAME(DeviceList)
    /// Non-owning: the root outlives its controllers.
    virtual IMorv* ParentSystem() = 0;
    QIV_PROPERTY_NAME(ParentSystem)
    /// The flag each controller kind publishes while the root lets controllers share system numbers.
    QIV_PROPERTY_NAME(IgnoreUniquenessCheck)
    /// Allocated from the root on the first read while 0.
    virtual qint32 ID() = 0;
    /// The controller's kind; fixed for each class.
    virtual Types::AnnouncementControllerType Type() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// The controller's IP address; "0.0.0.0" (stored on the first read) when never set.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, IP)
    /// `IP` as an address; none when it is no IPv4 address.
    virtual std::optional<Tools::IPv4Address> TypedIP() = 0;
    /// Whether this is the system's own controller.
    virtual bool IsMe() = 0;
    /// This controller as the system's own, or none for any other kind. Asked at nearly every read
    /// of a device's address, where a cast would search the whole class hierarchy.
    virtual ILocalMorvController* AsLocal() { return nullptr; }
};

} // namespace ConfigurationObjects::Controllers
