#pragma once
// One bell: a time of day at which a take or a chime plays to a zone group.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TimeSpan.h"

#include <QString>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IToneOwner;

class ITone : public virtual GUI::IQivViewModelBase {
public:
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
    using ZoneGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;

    virtual qint32 ID() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TakeID)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ChimeID)
    QIV_INTERFACE_PROPERTY(Model::TimeSpan, Time)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ZoneGroupID)
    QIV_INTERFACE_PROPERTY(TakePtr, Take)
    QIV_INTERFACE_PROPERTY(IToneOwner*, Owner)
    QIV_INTERFACE_PROPERTY(TakePtr, Chime)
    virtual std::optional<QString> ChimeString() = 0;
    virtual std::optional<QString> TakeString() = 0;
    virtual std::optional<QString> ZoneGroupString() = 0;
    QIV_INTERFACE_PROPERTY(ZoneGroupPtr, ZoneGroup)
    virtual QString TimeDisplayString() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
