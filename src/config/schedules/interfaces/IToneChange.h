#pragma once
// One date's edit or deletion of one template tone.

#include "config/schedules/interfaces/ITone.h"
#include "core/IQivViewModelBase.h"
#include "core/types/ScheduleEnumerations.h"

#include <QDateTime>
#include <optional>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IDayTemplate;

class IToneChange : public virtual GUI::IQivViewModelBase {
public:
    virtual std::shared_ptr<ITone> Tone() = 0;
    virtual IDayTemplate* ParentDayTemplate() = 0;
    virtual Types::ToneChangeActions Action() = 0;
    virtual std::optional<qint32> ToneID() = 0;
    virtual std::optional<Model::TimeSpan> Time() = 0;
    virtual void SetTime(const std::optional<Model::TimeSpan>& value) = 0;
    virtual std::optional<qint32> TakeID() = 0;
    virtual void SetTakeID(const std::optional<qint32>& value) = 0;
    virtual ITone::TakePtr Take() = 0;
    virtual void SetTake(const ITone::TakePtr& value) = 0;
    virtual ITone::TakePtr Chime() = 0;
    virtual void SetChime(const ITone::TakePtr& value) = 0;
    virtual std::optional<qint32> ChimeID() = 0;
    virtual void SetChimeID(const std::optional<qint32>& value) = 0;
    virtual ITone::ZoneGroupPtr ZoneGroup() = 0;
    virtual void SetZoneGroup(const ITone::ZoneGroupPtr& value) = 0;
    virtual std::optional<qint32> ZoneGroupID() = 0;
    virtual void SetZoneGroupID(const std::optional<qint32>& value) = 0;
    virtual bool IsEmpty() = 0;
    virtual std::optional<bool> IsEnabled() = 0;
    virtual void SetIsEnabled(const std::optional<bool>& value) = 0;
    virtual std::optional<QDateTime> DateAndTime() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
