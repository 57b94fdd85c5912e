#pragma once
// A relay output of a logic or relay device. With fault trigger keys it follows those faults and
// is no ordinary zone (not in use, with an activation type); the all-call list leaves these out.

#include "config/Forward.h"
#include "config/devices/interfaces/IZone.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IRelayZone : public virtual IZone {
public:
    using KeyPtr = std::shared_ptr<Faults::Interfaces::IFaultTriggerKey>;

    bool IsRelayZone() final { return true; }

    /// None while the zone has no trigger keys; `Solid` unless set otherwise with them.
    QIV_INTERFACE_PROPERTY(std::optional<Types::RelayTypes>, ActivationType)
    QIV_INTERFACE_PROPERTY(bool, IsReversedPolarity)
    /// "None...", one trigger per line, or "{0} Triggers" from five keys on.
    virtual QString TriggerString() = 0;
    virtual const GUI::ReadOnlyObservableList<KeyPtr>& TriggerKeys() = 0;
    /// The keys' descriptions that resolve, in key order.
    virtual QList<std::shared_ptr<Faults::Interfaces::IFaultDescription>> Triggers() = 0;
    /// Appends the key unless an equal key is there.
    virtual void AddTriggerKey(const KeyPtr& key) = 0;
    virtual void RemoveTriggerKey(const KeyPtr& key) = 0;
    virtual void ClearTriggerKeys() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
