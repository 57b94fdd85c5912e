#pragma once
// One system a stand-by controller watches: its controller's address, the sound card the stand-by
// plays through for it, its system number, whether it is monitored and whether the stand-by is
// active for it.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IRemoteMorvSystem : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, IP)
    /// The address as a key that sorts numerically byte by byte; empty for no address.
    virtual QString SortableIPAddress() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SoundCardIP)
    QIV_INTERFACE_PROPERTY(qint32, SystemNumber)
    QIV_INTERFACE_PROPERTY(bool, Monitor)
    /// Live state reported by the stand-by controller, not a setting: never marks a change.
    QIV_INTERFACE_PROPERTY(bool, MorvActive)
};

} // namespace ConfigurationObjects::Interfaces
