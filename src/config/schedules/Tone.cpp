/*
 * Holds one bell's settings, numbers the bell on demand and turns its stored IDs and time into
 * objects and display text. Takes, chimes and zone groups are looked up in the root's lists, which
 * are reached through the owner, so without an owner or root they read as none. An ID is drawn
 * from the owner on first read, and that can make the owner scan its other tones. Validation looks
 * at the resolved objects, while the record binding works on the stored values.
 */
#include "config/schedules/Tone.h"

#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/ReferenceLookup.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QPointer>
#include <QTimer>

namespace ConfigurationObjects::ToneSchedules {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<Tone> annotations{AnnotationTable{{
    {Tone::IDProperty, {.Hidden = HiddenAttribute()}},
    {Tone::StatusProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

// Status has no entry, so loading or saving a record leaves the bell's live state alone.
const GUI::RecordBinding<Tone, Model::ToneSchedules::Tone> Tone::recordBinding{
    GUI::Bind(Tone::NameProperty, &Model::ToneSchedules::Tone::Name),
    GUI::Bind(Tone::ChimeIDProperty, &Model::ToneSchedules::Tone::ChimeID),
    GUI::Bind(Tone::IDProperty, &Model::ToneSchedules::Tone::ID),
    GUI::Bind(Tone::IsEnabledProperty, &Model::ToneSchedules::Tone::IsEnabled),
    GUI::Bind(Tone::TakeIDProperty, &Model::ToneSchedules::Tone::TakeID),
    GUI::Bind(Tone::TimeProperty, &Model::ToneSchedules::Tone::Time),
    GUI::Bind(Tone::ZoneGroupIDProperty, &Model::ToneSchedules::Tone::ZoneGroupID),
};

Tone::Tone(Interfaces::IToneOwner* owner) : m_owner(owner) { m_IsEnabled = true; }

qint32 Tone::ID()
{
    // Reading stored values must not hand out a number, so an unset ID shows as 0 here and stays
    // unset.
    if (ReadingStoredValues())
        return m_id.value_or(0);
    if (!m_id) {
        // 0 while the owner scans its tones, so that the scan does not ask for this one again.
        m_id = 0;
        m_id = m_owner ? m_owner->NextToneId() : 1;
    }
    return *m_id;
}

void Tone::SetID(qint32 value)
{
    // An unset ID equals no value, so setting 0 on a new tone is a change too and ends the
    // automatic numbering.
    if (m_id == value)
        return;
    m_id = value;
    TrackPropertyChanged(true, IDProperty);
}

Tone::TakePtr Tone::Take()
{
    IMorv* root = ParentSystem();
    return root ? ResolveById(*this, TakeProperty, root->Takes().items(), m_TakeID) : nullptr;
}

void Tone::SetTake(const TakePtr& value)
{
    if (!value) {
        SetTakeID(std::nullopt);
        return;
    }
    if (value->ID() > 0) {
        SetTakeID(value->ID());
        return;
    }
    // The stored ID is left untouched while the timer runs, so the refused number never gets into
    // the tone.
    const std::optional<qint32> previous = m_TakeID;
    // Passing the tone as context drops the callback if the tone is destroyed before the delay is
    // over.
    QTimer::singleShot(TakeRestoreDelay(), this, [this, previous] {
        // Set again even when unchanged, so that a picker bound to `Take` re-reads it.
        m_TakeID = std::nullopt;
        SetTakeID(previous);
        // With no previous take the ID goes from empty to empty, so the picker needs this separate
        // notification.
        TrackPropertyChanged(false, TakeProperty);
    });
}

Tone::TakePtr Tone::Chime()
{
    IMorv* root = ParentSystem();
    return root ? ResolveById(*this, ChimeProperty, root->Chimes().items(), m_ChimeID) : nullptr;
}

void Tone::SetChime(const TakePtr& value)
{
    // Unlike a take, a chime is stored whatever its number is; none clears the ID.
    SetChimeID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

Tone::ZoneGroupPtr Tone::ZoneGroup()
{
    IMorv* root = ParentSystem();
    return root ? ResolveById(*this, ZoneGroupProperty, root->ZoneGroups().items(), m_ZoneGroupID) : nullptr;
}

void Tone::SetZoneGroup(const ZoneGroupPtr& value)
{
    SetZoneGroupID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

namespace {
template <class P>
std::optional<QString> displayOf(const P& object)
{
    // A missing object gives no value, which callers can tell apart from an object whose display
    // text is empty.
    return object ? std::optional<QString>(object->DisplayString()) : std::nullopt;
}
} // namespace

std::optional<QString> Tone::TakeString() { return displayOf(Take()); }
std::optional<QString> Tone::ChimeString() { return displayOf(Chime()); }
std::optional<QString> Tone::ZoneGroupString() { return displayOf(ZoneGroup()); }

QString Tone::TwelveHourText(const Model::TimeSpan& time)
{
    // Whole days are dropped first, then seconds are cut off, not rounded: 1 day 13:07:59 gives
    // hours 13 and minutes 7, so "1:07 PM". Hours 0 and 12 both leave remainder 0 and are shown as
    // 12.
    const qint64 ticks = time.Ticks() % Model::TimeSpan::TicksPerDay;
    const int hours = int(ticks / Model::TimeSpan::TicksPerHour);
    const int minutes = int(ticks % Model::TimeSpan::TicksPerHour / Model::TimeSpan::TicksPerMinute);
    const int hour = hours % 12 == 0 ? 12 : hours % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(hours < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString Tone::TimeDisplayString() { return TwelveHourText(m_Time); }

QDateTime Tone::DateAndTime() const
{
    // Anything finer than a millisecond is lost here, so a round trip through a picker can shorten
    // the time slightly.
    return QDateTime(QDate(1, 1, 1), QTime(0, 0)).addMSecs(m_Time.Ticks() / Model::TimeSpan::TicksPerMillisecond);
}

void Tone::SetDateAndTime(const QDateTime& value)
{
    // The result is always below 24 hours, and an invalid time counts as midnight.
    SetTime(Model::TimeSpan(qint64(value.time().msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond));
}

std::optional<QString> Tone::DataError(const QString& propertyName)
{
    // One of the two is enough, so both columns show the error or neither does. An ID that
    // resolves to nothing counts as not selected.
    if (propertyName == TakeProperty || propertyName == ChimeProperty)
        return !Take() && !Chime() ? std::optional<QString>(QStringLiteral("No Take or Chime selected")) : std::nullopt;
    if (propertyName == ZoneGroupProperty)
        return !ZoneGroup() ? std::optional<QString>(QStringLiteral("No Zone Group selected")) : std::nullopt;
    return (*this)[propertyName];
}

QString Tone::DisplayString()
{
    const qint64 ticks = m_Time.Ticks();
    // Hours are not wrapped at a day, so 25 hours reads "25:00:00". At 08:30 with take 12 the text
    // is "08:30:00 - 12"; without a take it ends after the dash.
    const qint64 seconds = ticks / Model::TimeSpan::TicksPerSecond;
    QString time = QStringLiteral("%1:%2:%3")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // The fraction is left out when zero and otherwise padded to seven digits.
    if (const qint64 fraction = ticks % Model::TimeSpan::TicksPerSecond)
        time += QStringLiteral(".%1").arg(fraction, 7, 10, QLatin1Char('0'));
    return QStringLiteral("%1 - %2").arg(time, m_TakeID ? QString::number(*m_TakeID) : QString());
}

void Tone::ParseModel(const Model::ToneSchedules::Tone& m) { recordBinding.Parse(*this, m); }

void Tone::ApplyToModel(Model::ToneSchedules::Tone& m) { recordBinding.Apply(*this, m); }

qint32 Tone::NextIdAmong(const QList<std::shared_ptr<Tone>>& tones)
{
    qint32 highest = 0;
    for (const auto& tone : tones)
        highest = std::max(highest, tone->ID());
    return highest + 1;
}

std::shared_ptr<Tone> Tone::Clone()
{
    // The copy only points at the owner; adding it to the owner's list is left to the caller.
    auto copy = std::make_shared<Tone>(m_owner);
    copy->SetName(m_Name);
    copy->SetIsEnabled(m_IsEnabled);
    copy->SetTakeID(m_TakeID);
    copy->SetTime(m_Time);
    const auto chime = Chime();
    copy->SetChimeID(chime ? std::optional<qint32>(chime->ID()) : std::nullopt);
    copy->SetZoneGroupID(m_ZoneGroupID);
    return copy;
}

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_Tone.cpp"
