#pragma once
// One bell of one date as the schedule views show and edit it. Every value is effective: the
// date's change of a template tone where it sets one, else the tone's own.

#include "config/Forward.h"
#include "config/schedules/interfaces/ITone.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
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
    QIV_INTERFACE_PROPERTY(std::shared_ptr<ToneSchedules::Tone>, Tone)
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<ToneSchedules::DayTemplate>, DayTemplate)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<ToneChange>, Change)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ChangeID)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TemplateID)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ToneID)
    QIV_INTERFACE_PROPERTY(std::optional<Types::BellStatus>, Status)
    virtual IDaySchedule* Day() = 0;
    virtual QString TimeDisplayString() = 0;
    virtual std::optional<QDateTime> DateAndTime() = 0;
    virtual void SetDateAndTime(const QDateTime& value) = 0;
    virtual std::optional<Model::TimeSpan> Time() = 0;
    virtual void SetTime(const Model::TimeSpan& value) = 0;
    virtual GUI::RelayCommand& DefaultTimeCommand() = 0;
    virtual bool TimeChanged() = 0;
    QIV_INTERFACE_PROPERTY(ITone::TakePtr, Chime)
    virtual GUI::RelayCommand& ClearChimeCommand() = 0;
    virtual GUI::RelayCommand& DefaultChimeCommand() = 0;
    QIV_INTERFACE_PROPERTY(ITone::TakePtr, Take)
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
