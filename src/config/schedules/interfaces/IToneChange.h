#pragma once
// One date's edit or deletion of one template tone.

#include "config/schedules/interfaces/ITone.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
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
    QIV_INTERFACE_PROPERTY(std::optional<Model::TimeSpan>, Time)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TakeID)
    QIV_INTERFACE_PROPERTY(ITone::TakePtr, Take)
    QIV_INTERFACE_PROPERTY(ITone::TakePtr, Chime)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ChimeID)
    QIV_INTERFACE_PROPERTY(ITone::ZoneGroupPtr, ZoneGroup)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ZoneGroupID)
    virtual bool IsEmpty() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<bool>, IsEnabled)
    virtual std::optional<QDateTime> DateAndTime() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
