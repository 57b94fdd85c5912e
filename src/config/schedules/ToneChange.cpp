/*
 * Describes how one tone of an applied template differs on one date, with each override left unset
 * where the tone's own value stands. The tone is looked up in the parent's template, whereas
 * takes, chimes and zone groups come from the root, reached through the day template and its day.
 * Both paths give none while a link is missing, so a change has to be attached to its parent
 * before its references resolve.
 */
#include "config/schedules/ToneChange.h"

#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/ReferenceLookup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/schedules/Tone.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::ToneSchedules {

const GUI::RecordBinding<ToneChange, Model::ToneSchedules::ToneChange> ToneChange::recordBinding{
    GUI::Bind(ActionProperty, &Model::ToneSchedules::ToneChange::Action),
    GUI::Bind(ChimeIDProperty, &Model::ToneSchedules::ToneChange::ChimeID),
    GUI::Bind(IsEnabledProperty, &Model::ToneSchedules::ToneChange::IsEnabled),
    GUI::Bind(TakeIDProperty, &Model::ToneSchedules::ToneChange::TakeID),
    GUI::Bind(TimeProperty, &Model::ToneSchedules::ToneChange::Time),
    GUI::Bind(ToneIDProperty, &Model::ToneSchedules::ToneChange::ToneID),
    GUI::Bind(ZoneGroupIDProperty, &Model::ToneSchedules::ToneChange::ZoneGroupID),
};

ToneChange::ToneChange(Interfaces::IDayTemplate* dayTemplate) : m_parent(dayTemplate) {}

ToneChange::ToneChange(Interfaces::IDayTemplate* dayTemplate, const std::shared_ptr<Interfaces::ITone>& tone)
    : m_parent(dayTemplate)
{
    // Reading the ID makes a still unnumbered tone take its number now, so the change has
    // something to refer to. Without a tone the ID stays unset.
    if (tone)
        m_ToneID = tone->ID();
}

IMorv* ToneChange::ParentSystem()
{
    Interfaces::IDaySchedule* day = m_parent ? m_parent->ParentSchedule() : nullptr;
    return day ? day->ParentSystem() : nullptr;
}

std::shared_ptr<Interfaces::ITone> ToneChange::Tone()
{
    // Tone IDs are searched only within this template, so the same number under another template
    // can mean a different tone. A template that is not a tone owner gives none.
    const auto owner = std::dynamic_pointer_cast<Interfaces::IToneOwner>(m_parent ? m_parent->Template() : nullptr);
    if (!owner)
        return nullptr;
    return ResolveById(*this, ToneProperty, owner->Tones().items(), m_ToneID);
}

void ToneChange::SetTone(const std::shared_ptr<Interfaces::ITone>& value)
{
    SetProperty(m_ToneID, value ? std::optional<qint32>(value->ID()) : std::nullopt, ToneIDProperty,
                {ToneProperty});
}

Interfaces::ITone::TakePtr ToneChange::Take()
{
    IMorv* root = ParentSystem();
    // None can mean either no override or an ID that is not in the list; the stored ID tells the
    // two apart.
    return root ? ResolveById(*this, TakeProperty, root->Takes().items(), m_TakeID) : nullptr;
}

void ToneChange::SetTake(const Interfaces::ITone::TakePtr& value)
{
    // Any number is stored here, including 0 and below, which a tone's own setter refuses.
    SetTakeID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

Interfaces::ITone::TakePtr ToneChange::Chime()
{
    IMorv* root = ParentSystem();
    return root ? ResolveById(*this, ChimeProperty, root->Chimes().items(), m_ChimeID) : nullptr;
}

void ToneChange::SetChime(const Interfaces::ITone::TakePtr& value)
{
    SetChimeID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

Interfaces::ITone::ZoneGroupPtr ToneChange::ZoneGroup()
{
    IMorv* root = ParentSystem();
    return root ? ResolveById(*this, ZoneGroupProperty, root->ZoneGroups().items(), m_ZoneGroupID)
                : nullptr;
}

void ToneChange::SetZoneGroup(const Interfaces::ITone::ZoneGroupPtr& value)
{
    SetZoneGroupID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

bool ToneChange::IsEmpty()
{
    // Presence counts, not value: a time of 00:00 or an ID that no longer resolves is still an
    // override. Any action other than Edit means something by itself.
    if (m_Action != Types::ToneChangeActions::Edit || m_TakeID || m_ChimeID || m_Time || m_ZoneGroupID)
        return false;
    if (!m_IsEnabled)
        return true;
    // An enabled state equal to the tone's overrides nothing; one of a tone that does not resolve
    // is kept.
    const auto tone = Tone();
    // Disabling an already disabled tone is therefore empty, while disabling an enabled one is
    // not.
    return tone && tone->IsEnabled() == *m_IsEnabled;
}

std::optional<QDateTime> ToneChange::DateAndTime()
{
    Interfaces::IDaySchedule* day = m_parent ? m_parent->ParentSchedule() : nullptr;
    if (!day)
        return std::nullopt;
    // The date's own time wins over the tone's: with a tone at 08:00 and an override of 09:15 the
    // result is 09:15 on the day's date, and without the override 08:00. If neither is available
    // there is no result.
    std::optional<Model::TimeSpan> time = m_Time;
    if (!time) {
        if (const auto tone = Tone())
            time = tone->Time();
    }
    if (!time)
        return std::nullopt;
    return QDateTime(day->Date(), QTime(0, 0)).addMSecs(time->Ticks() / Model::TimeSpan::TicksPerMillisecond);
}

QString ToneChange::DisplayString()
{
    // The text names the day template, not the tone. A DayTemplate that holds changes adds its
    // asterisks, as in "Tone Change for *Weekday*".
    return QStringLiteral("Tone Change for ") + (m_parent ? m_parent->DisplayString() : QString());
}

void ToneChange::ParseModel(const Model::ToneSchedules::ToneChange& m) { recordBinding.Parse(*this, m); }

void ToneChange::ApplyToModel(Model::ToneSchedules::ToneChange& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_ToneChange.cpp"
