#pragma once
// One bell of one date as the schedule views show and edit it. Every value is effective: the
// date's change of a template tone where it sets one, else the tone's own.

#include "config/Forward.h"
#include "config/schedules/interfaces/ITone.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/TimeSpan.h"

#include <QBrush>
#include <QDateTime>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IDaySchedule;

class IToneEvent : public virtual GUI::IQivViewModelBase {
public:
    virtual std::shared_ptr<ToneSchedules::Tone> Tone() = 0;
    virtual void SetTone(const std::shared_ptr<ToneSchedules::Tone>& value) = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    virtual std::shared_ptr<ToneSchedules::DayTemplate> DayTemplate() = 0;
    virtual void SetDayTemplate(const std::shared_ptr<ToneSchedules::DayTemplate>& value) = 0;
    virtual std::shared_ptr<ToneChange> Change() = 0;
    virtual void SetChange(const std::shared_ptr<ToneChange>& value) = 0;
    virtual std::optional<qint32> ChangeID() = 0;
    virtual void SetChangeID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> TemplateID() = 0;
    virtual void SetTemplateID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> ToneID() = 0;
    virtual void SetToneID(const std::optional<qint32>& value) = 0;
    virtual std::optional<Types::BellStatus> Status() = 0;
    virtual void SetStatus(const std::optional<Types::BellStatus>& value) = 0;
    virtual IDaySchedule* Day() = 0;
    virtual QString TimeDisplayString() = 0;
    virtual std::optional<QDateTime> DateAndTime() = 0;
    virtual void SetDateAndTime(const QDateTime& value) = 0;
    virtual std::optional<Model::TimeSpan> Time() = 0;
    virtual void SetTime(const Model::TimeSpan& value) = 0;
    virtual GUI::RelayCommand& DefaultTimeCommand() = 0;
    virtual bool TimeChanged() = 0;
    virtual ITone::TakePtr Chime() = 0;
    virtual void SetChime(const ITone::TakePtr& value) = 0;
    virtual GUI::RelayCommand& ClearChimeCommand() = 0;
    virtual GUI::RelayCommand& DefaultChimeCommand() = 0;
    virtual ITone::TakePtr Take() = 0;
    virtual void SetTake(const ITone::TakePtr& value) = 0;
    virtual GUI::RelayCommand& ClearTakeCommand() = 0;
    virtual GUI::RelayCommand& DefaultTakeCommand() = 0;
    virtual ITone::ZoneGroupPtr ZoneGroup() = 0;
    virtual GUI::RelayCommand& DefaultZoneGroupCommand() = 0;
    virtual bool OverridesChime() = 0;
    virtual bool OverridesTake() = 0;
    /// The tag brush of the event's template; no brush for an ad-hoc event.
    virtual QBrush TagBrush() = 0;
    virtual bool IsOwnedByTemplate() = 0;
    virtual bool IsChanged() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
