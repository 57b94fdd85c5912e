#pragma once
// One bell: a time of day at which a take or a chime plays to a zone group.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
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
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual std::optional<qint32> TakeID() = 0;
    virtual void SetTakeID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> ChimeID() = 0;
    virtual void SetChimeID(const std::optional<qint32>& value) = 0;
    virtual Model::TimeSpan Time() = 0;
    virtual void SetTime(const Model::TimeSpan& value) = 0;
    virtual std::optional<qint32> ZoneGroupID() = 0;
    virtual void SetZoneGroupID(const std::optional<qint32>& value) = 0;
    virtual TakePtr Take() = 0;
    virtual void SetTake(const TakePtr& value) = 0;
    virtual IToneOwner* Owner() = 0;
    virtual void SetOwner(IToneOwner* value) = 0;
    virtual TakePtr Chime() = 0;
    virtual void SetChime(const TakePtr& value) = 0;
    virtual std::optional<QString> ChimeString() = 0;
    virtual std::optional<QString> TakeString() = 0;
    virtual std::optional<QString> ZoneGroupString() = 0;
    virtual ZoneGroupPtr ZoneGroup() = 0;
    virtual void SetZoneGroup(const ZoneGroupPtr& value) = 0;
    virtual QString TimeDisplayString() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
