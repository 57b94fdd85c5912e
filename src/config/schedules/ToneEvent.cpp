/*
 * Works out a bell's effective values on demand and routes edits to the object that owns them.
 * Getters find the tone through the day and its day template, find the date's change by the same
 * tone ID, and merge the two. Setters such as SetTime write straight into an ad-hoc tone, or else
 * make a change, write into it and let RemoveChangeIfEmpty prune it before the new value is
 * announced. The two override flags outlive a pruned change and keep "no take" or "no chime" in
 * force. BeginEdit must run before the edits that CancelEdit is to undo, because it takes the
 * snapshot.
 */
#include "config/schedules/ToneEvent.h"

#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/ReferenceLookup.h"
#include "core/IMorv.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::ToneSchedules {

// The three IDs are bound to record fields; the effective values are written by a step of Apply
// alone, so parsing a record never overrides what the tone and change say.
const GUI::RecordBinding<ToneEvent, Model::ToneSchedules::ToneEvent> ToneEvent::recordBinding{
    GUI::Bind(ChangeIDProperty, &Model::ToneSchedules::ToneEvent::ChangeID),
    GUI::Bind(TemplateIDProperty, &Model::ToneSchedules::ToneEvent::TemplateID),
    GUI::Bind(ToneIDProperty, &Model::ToneSchedules::ToneEvent::ToneID),
    GUI::ApplyStep("effective values", &ToneEvent::applyEffectiveValues),
};

ToneEvent::ToneEvent(Interfaces::IDaySchedule* day)
    : m_day(day),
      m_defaultTimeCommand(
          [this] {
              // Dropping the time may leave the change with nothing to override, so it is pruned
              // at once and Time() falls back to the tone's.
              if (const auto change = Change()) {
                  change->SetTime(std::nullopt);
                  RemoveChangeIfEmpty();
              }
              TrackPropertyChanged(true, DateAndTimeProperty);
              TrackPropertyChanged(false, TimeProperty);
              m_defaultTimeCommand.RaiseCanExecuteChanged();
          },
          [this] {
              const auto change = Change();
              return change && change->Time().has_value();
          }),
      m_defaultTakeCommand(
          [this] {
              AddChangeIfNotPresent();
              if (const auto change = Change())
                  change->SetTakeID(std::nullopt);
              // The flag has to go as well as the change's take: while it is set, TakeID() answers
              // none instead of falling through to the tone's take.
              m_overridesTake = false;
              RemoveChangeIfEmpty();
              TrackPropertyChanged(true, TakeProperty);
          },
          [this] {
              const auto change = Change();
              // Either source counts as an override: a take held by the change, or the flag alone
              // after the emptied change was removed.
              return m_overridesTake || (change && change->Take());
          }),
      m_clearTakeCommand(
          [this] {
              // Clearing differs from the default command: it goes through the setter, which for a
              // template tone raises the override flag, so the bell has no take on this date
              // instead of the tone's.
              SetTakeID(std::nullopt);
              RemoveChangeIfEmpty();
          },
          [this] { return TakeID().has_value(); }),
      m_defaultChimeCommand(
          [this] {
              // Also without a change: the flag alone may hide the tone's chime.
              if (const auto change = Change())
                  change->SetChimeID(std::nullopt);
              m_overridesChime = false;
              RemoveChangeIfEmpty();
              TrackPropertyChanged(true, ChimeProperty);
              m_defaultChimeCommand.RaiseCanExecuteChanged();
          },
          [this] {
              const auto change = Change();
              return m_overridesChime || (change && change->Chime());
          }),
      m_clearChimeCommand(
          [this] {
              // As with the take, this means "no chime on this date" for a template tone, while
              // the default command brings the tone's chime back.
              SetChimeID(std::nullopt);
              RemoveChangeIfEmpty();
          },
          [this] { return ChimeID().has_value(); }),
      m_defaultZoneGroupCommand(
          [this] {
              AddChangeIfNotPresent();
              if (const auto change = Change())
                  change->SetZoneGroupID(std::nullopt);
              RemoveChangeIfEmpty();
              TrackPropertyChanged(true, ZoneGroupProperty);
          },
          [this] {
              // Zone groups have no override flag, so only a group that the change itself resolves
              // can be reset.
              const auto change = Change();
              return change && change->ZoneGroup();
          }),
      m_revertCommand([this] {
          // Removes the change whatever it holds, including a removal of the tone or a silenced
          // bell, which RemoveChangeIfEmpty would keep. The local pointer keeps the change alive
          // while its list lets go of it.
          if (const auto change = Change()) {
              if (auto* parent = change->ParentDayTemplate())
                  parent->RemoveToneChange(change);
              SetChangeID(std::nullopt);
              m_revertCommand.RaiseCanExecuteChanged();
          }
      }),
      m_deleteCommand([this] {
          // Only a tone whose owner is a day schedule passes the cast; for a template tone the
          // command does nothing. The local pointer keeps the tone alive through its own removal.
          const auto tone = Tone();
          auto* owner = tone ? dynamic_cast<Interfaces::IDaySchedule*>(tone->Owner()) : nullptr;
          if (!owner)
              return;
          tone->Owner()->RemoveTone(tone);
          // The schedule interface is cast across to the view model base, since the notice that
          // the day's events changed is raised on the day and not on this event.
          if (auto* day = dynamic_cast<GUI::QivViewModelBase*>(owner))
              day->TrackPropertyChanged(true, Interfaces::IDaySchedule::ToneEventsProperty);
      })
{
}

// Null for an event without a day; Take(), Chime() and ZoneGroup() then resolve to none.
IMorv* ToneEvent::root() const { return m_day ? m_day->ParentSystem() : nullptr; }

bool ToneEvent::IsOwnedByTemplate()
{
    const auto tone = Tone();
    return tone && dynamic_cast<Interfaces::IToneTemplate*>(tone->Owner()) != nullptr;
}

bool ToneEvent::IsOwnedByDay()
{
    // Being ad-hoc is not enough: the owner must be this event's own day. The cast brings the day
    // to the owner's interface type so that the two pointers can be compared. Without a tone or
    // day the answer is false, and setters take the change branch, where AddChangeIfNotPresent
    // finds nothing to work on.
    const auto tone = Tone();
    return tone && m_day && tone->Owner() == dynamic_cast<Interfaces::IToneOwner*>(m_day);
}

void ToneEvent::AddChangeIfNotPresent()
{
    if (Change())
        return;
    // An event without a day template or tone gets no change, which is why callers ask for
    // Change() again afterwards instead of assuming one exists.
    const auto dayTemplate = DayTemplate();
    const auto tone = Tone();
    if (!dayTemplate || !tone)
        return;
    auto change = std::make_shared<ToneChange>(dayTemplate.get(), tone);
    dayTemplate->AddToneChange(change);
    // A change has no number of its own here: its ID is the ID of the tone it changes, the same
    // key Change() searches by.
    SetChangeID(change->ToneID());
    emit ToneEventClassChanged();
}

void ToneEvent::RemoveChangeIfEmpty()
{
    // The shared pointer is held locally because the day template's list may be the only other
    // owner of the change being removed.
    const auto change = Change();
    if (!change || !change->IsEmpty())
        return;
    if (auto* parent = change->ParentDayTemplate())
        parent->RemoveToneChange(change);
    SetChangeID(std::nullopt);
    emit ToneEventClassChanged();
}

void ToneEvent::SetTime(const Model::TimeSpan& value)
{
    // Compares with the effective time. With a tone at 08:00 and no change, setting 08:00 stops
    // here. With a change to 08:10, setting 08:00 goes on and stores 08:00 in the change, which
    // then still counts as an override.
    if (Time() == value)
        return;
    if (IsOwnedByDay()) {
        // Tone() needs no null check in this branch, as IsOwnedByDay() is true only when the tone
        // resolves.
        Tone()->SetTime(value);
    } else {
        AddChangeIfNotPresent();
        if (const auto change = Change())
            change->SetTime(value);
    }
    // Pruning comes before the notifications, so that listeners reading back see the final change
    // and values.
    RemoveChangeIfEmpty();
    TrackPropertyChanged(true, TimeProperty);
    TrackPropertyChanged(false, DateAndTimeProperty);
    TrackPropertyChanged(false, TimeDisplayStringProperty);
    TrackPropertyChanged(false, TimeChangedProperty);
    m_defaultTimeCommand.RaiseCanExecuteChanged();
}

void ToneEvent::SetTakeID(const std::optional<qint32>& value)
{
    if (TakeID() == value)
        return;
    if (IsOwnedByDay()) {
        Tone()->SetTakeID(value);
    } else {
        // The flag is what makes "none" stick. Take a tone with take 5 and call this with none:
        // the change holds no take and, if it holds nothing else, is pruned below. TakeID() then
        // finds no change but sees the flag and answers none; without the flag it would answer 5
        // again.
        m_overridesTake = true;
        AddChangeIfNotPresent();
        if (const auto change = Change())
            change->SetTakeID(value);
    }
    RemoveChangeIfEmpty();
    m_clearTakeCommand.RaiseCanExecuteChanged();
    m_defaultTakeCommand.RaiseCanExecuteChanged();
    TrackPropertyChanged(true, TakeIDProperty);
    TrackPropertyChanged(false, TakeProperty);
    TrackPropertyChanged(false, SourceStringProperty);
}

void ToneEvent::SetTake(const TakePtr& value)
{
    // Compares resolved takes, not IDs: passing none while the current ID matches no take of the
    // system counts as no change.
    if (value == Take())
        return;
    if (!IsOwnedByDay()) {
        SetTakeID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
        return;
    }
    // The tone's own setter refuses a take numbered 0 or below.
    Tone()->SetTake(value);
    m_clearTakeCommand.RaiseCanExecuteChanged();
    m_defaultTakeCommand.RaiseCanExecuteChanged();
    TrackPropertyChanged(true, TakeProperty);
    TrackPropertyChanged(false, SourceStringProperty);
}

void ToneEvent::SetChimeID(const std::optional<qint32>& value)
{
    if (ChimeID() == value)
        return;
    if (IsOwnedByDay()) {
        Tone()->SetChimeID(value);
    } else {
        // Same role as the take's flag: it keeps a chime cleared for the date hidden after the
        // emptied change is pruned.
        m_overridesChime = true;
        AddChangeIfNotPresent();
        if (const auto change = Change())
            change->SetChimeID(value);
    }
    RemoveChangeIfEmpty();
    m_defaultChimeCommand.RaiseCanExecuteChanged();
    m_clearChimeCommand.RaiseCanExecuteChanged();
    TrackPropertyChanged(true, ChimeProperty);
}

void ToneEvent::SetChime(const TakePtr& value)
{
    if (value != Chime())
        SetChimeID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

void ToneEvent::SetZoneGroupID(const std::optional<qint32>& value)
{
    if (ZoneGroupID() == value)
        return;
    if (IsOwnedByDay()) {
        Tone()->SetZoneGroupID(value);
    } else {
        // No flag backs this up: setting none on a template event only empties the change's group,
        // and ZoneGroupID() falls back to the tone's.
        AddChangeIfNotPresent();
        if (const auto change = Change())
            change->SetZoneGroupID(value);
    }
    RemoveChangeIfEmpty();
    TrackPropertyChanged(true, ZoneGroupIDProperty);
    TrackPropertyChanged(false, ZoneGroupProperty);
}

void ToneEvent::SetZoneGroup(const ZoneGroupPtr& value)
{
    if (value != ZoneGroup())
        SetZoneGroupID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

void ToneEvent::SetIsEnabled(bool value)
{
    // Every call writes: switching a bell off for one date is itself the override.
    if (IsOwnedByDay()) {
        Tone()->SetIsEnabled(value);
    } else {
        AddChangeIfNotPresent();
        if (const auto change = Change())
            change->SetIsEnabled(value);
    }
    TrackPropertyChanged(true, IsEnabledProperty);
}

void ToneEvent::SetName(const std::optional<QString>& value)
{
    if (IsOwnedByDay())
        Tone()->SetName(value);
    // Announced for a template tone too, although its name was not written, so that a bound view
    // can read the unchanged name again.
    TrackPropertyChanged(false, NameProperty);
    TrackPropertyChanged(false, SourceStringProperty);
}

std::optional<QString> ToneEvent::DataError(const QString& propertyName)
{
    // Either one is enough, so both columns show the same error, and only when neither resolves.
    // An ID that matches no take or chime counts as missing.
    if (propertyName == TakeProperty || propertyName == ChimeProperty) {
        const bool any = Take() || Chime();
        return any ? std::nullopt : std::optional<QString>(QStringLiteral("No Take or Chime selected"));
    }
    if (propertyName == ZoneGroupProperty) {
        return ZoneGroup() ? std::nullopt : std::optional<QString>(QStringLiteral("No Zone Group selected"));
    }
    return (*this)[propertyName];
}

std::optional<QString> ToneEvent::ErrorText()
{
    // The three columns are checked first; the object's general error text is used only when they
    // are all in order.
    for (const GUI::PropertyName& column : {TakeProperty, ChimeProperty, ZoneGroupProperty}) {
        if (DataError(column))
            return QStringLiteral("Is not fully defined");
    }
    const QString error = Error();
    return error.isEmpty() ? std::nullopt : std::optional<QString>(error);
}

void ToneEvent::SetChangeID(const std::optional<qint32>& value)
{
    // The stored ID is for identity and notification; Change() does not read it but looks up by
    // tone ID. Whoever adds or removes a change must therefore keep this ID in step.
    if (SetProperty(m_changeID, value, ChangeIDProperty, {ChangeProperty}))
        emit ToneEventClassChanged();
}

void ToneEvent::SetStatus(const std::optional<Types::BellStatus>& value)
{
    if (SetViewState(m_status, value, StatusProperty))
        emit ToneEventClassChanged();
}

std::shared_ptr<Tone> ToneEvent::Tone()
{
    if (!m_ToneID || !m_day)
        return nullptr;
    // Once the day template's template resolves as a tone owner, the search ends there: a tone
    // missing from it is not looked for among the day's ad-hoc tones. Those are searched only when
    // no such template is found.
    if (const auto dayTemplate = DayTemplate()) {
        if (const auto owner = std::dynamic_pointer_cast<Interfaces::IToneOwner>(dayTemplate->Template()))
            return ResolveById(*this, ToneProperty, owner->Tones().items(), m_ToneID);
    }
    return ResolveById(*this, ToneProperty, m_day->Tones().items(), m_ToneID);
}

void ToneEvent::SetTone(const std::shared_ptr<ToneSchedules::Tone>& value)
{
    SetToneID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

std::shared_ptr<DayTemplate> ToneEvent::DayTemplate()
{
    if (!m_TemplateID || !m_day)
        return nullptr;
    for (const auto& dayTemplate : m_day->DayTemplates()) {
        if (dayTemplate->TemplateID() == *m_TemplateID)
            return dayTemplate;
    }
    return nullptr;
}

void ToneEvent::SetDayTemplate(const std::shared_ptr<ToneSchedules::DayTemplate>& value)
{
    SetTemplateID(value ? std::optional<qint32>(value->TemplateID()) : std::nullopt);
}

std::shared_ptr<ToneChange> ToneEvent::Change()
{
    const auto dayTemplate = DayTemplate();
    // Needs both IDs to resolve, so an ad-hoc event, having no day template, has no change.
    return m_ToneID && dayTemplate ? dayTemplate->ChangeOf(*m_ToneID) : nullptr;
}

void ToneEvent::SetChange(const std::shared_ptr<ToneChange>& value)
{
    SetChangeID(value ? value->ToneID() : std::nullopt);
}

namespace {
/// The first of `items` numbered `id`; none for an absent ID.
template <class T>
std::shared_ptr<T> findById(const QList<std::shared_ptr<T>>& items, const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    for (const auto& item : items) {
        // Null entries in the list are skipped.
        if (item && item->ID() == *id)
            return item;
    }
    return nullptr;
}

/// The change's value where it holds one, else the tone's.
template <class T>
std::optional<T> effective(const std::optional<T>& changed, const std::optional<T>& own)
{
    return changed ? changed : own;
}
} // namespace

std::optional<Model::TimeSpan> ToneEvent::Time()
{
    const auto tone = Tone();
    const auto change = Change();
    // Merged per value: a change that sets only a chime leaves the tone's 08:00 in force, while
    // one that sets 08:10 wins.
    return effective(change ? change->Time() : std::nullopt,
                     tone ? std::optional<Model::TimeSpan>(tone->Time()) : std::nullopt);
}

std::optional<qint32> ToneEvent::TakeID()
{
    const auto tone = Tone();
    const auto change = Change();
    // The order matters: a take in the change wins even with the flag set, the flag then hides the
    // tone's take, and the tone's own take comes last.
    if (change && change->TakeID())
        return change->TakeID();
    if (m_overridesTake)
        return std::nullopt;
    return tone ? tone->TakeID() : std::nullopt;
}

std::optional<qint32> ToneEvent::ChimeID()
{
    const auto tone = Tone();
    const auto change = Change();
    if (change && change->ChimeID())
        return change->ChimeID();
    if (m_overridesChime)
        return std::nullopt;
    return tone ? tone->ChimeID() : std::nullopt;
}

std::optional<qint32> ToneEvent::ZoneGroupID()
{
    const auto tone = Tone();
    const auto change = Change();
    // Tests the resolved group, unlike TakeID(), which tests the number: a change naming a group
    // that cannot be found yields to the tone's group.
    if (change && change->ZoneGroup())
        return change->ZoneGroupID();
    return tone ? tone->ZoneGroupID() : std::nullopt;
}

ToneEvent::TakePtr ToneEvent::Take()
{
    IMorv* system = root();
    return system ? findById(system->Takes().items(), TakeID()) : nullptr;
}

ToneEvent::TakePtr ToneEvent::Chime()
{
    IMorv* system = root();
    return system ? findById(system->Chimes().items(), ChimeID()) : nullptr;
}

ToneEvent::ZoneGroupPtr ToneEvent::ZoneGroup()
{
    IMorv* system = root();
    return system ? findById(system->ZoneGroups().items(), ZoneGroupID()) : nullptr;
}

bool ToneEvent::IsEnabled()
{
    const auto tone = Tone();
    const auto change = Change();
    // With neither a change's state nor a tone to ask, the bell counts as disabled.
    return effective(change ? change->IsEnabled() : std::nullopt,
                     tone ? std::optional<bool>(tone->IsEnabled()) : std::nullopt)
        .value_or(false);
}

std::optional<QString> ToneEvent::Name()
{
    const auto tone = Tone();
    return tone ? tone->Name() : std::nullopt;
}

std::optional<QDateTime> ToneEvent::DateAndTime()
{
    const auto time = Time();
    if (!time || !m_day)
        return std::nullopt;
    // Ticks are divided down to whole milliseconds and counted from midnight of the day's date.
    return QDateTime(m_day->Date(), QTime(0, 0)).addMSecs(time->Ticks() / Model::TimeSpan::TicksPerMillisecond);
}

void ToneEvent::SetDateAndTime(const QDateTime& value)
{
    // The product is formed in 64 bits because ticks for a time of day can exceed an int. For
    // 08:30 the milliseconds are 30,600,000 before scaling.
    SetTime(Model::TimeSpan(qint64(value.time().msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond));
}

bool ToneEvent::TimeChanged()
{
    const auto change = Change();
    return change && change->DateAndTime().has_value();
}

QString ToneEvent::SourceString()
{
    const auto tone = Tone();
    if (!tone)
        return QString();
    const auto dayTemplate = DayTemplate();
    const auto tmpl = dayTemplate ? dayTemplate->Template() : nullptr;
    // Asks for the tone's own take, not the effective one, so a take set only by the date's change
    // does not produce this text.
    if (tmpl && tone->Take())
        return tmpl->Name().value_or(QString()) + QStringLiteral(" - ") + tone->Name().value_or(QString());
    if (dynamic_cast<Interfaces::IDaySchedule*>(tone->Owner()))
        return QStringLiteral("Ad-hoc - ") + tone->Name().value_or(QString());
    return QString();
}

QBrush ToneEvent::TagBrush()
{
    const auto dayTemplate = DayTemplate();
    const auto tmpl = dayTemplate ? dayTemplate->Template() : nullptr;
    // An ad-hoc event has no template and gets a default brush, which paints nothing.
    return tmpl ? tmpl->TagBrush() : QBrush();
}

// The flags count on their own, since clearing a take or chime can leave no change behind and
// still alter what the bell plays.
bool ToneEvent::IsChanged() { return Tone() && (Change() || m_overridesChime || m_overridesTake); }

QString ToneEvent::TimeDisplayString()
{
    const auto time = Time();
    const auto change = Change();
    // A bell removed for the date shows no time, although Time() still returns one.
    if (!time || (change && change->Action() == Types::ToneChangeActions::Delete))
        return QString();
    return ToneSchedules::Tone::TwelveHourText(*time);
}

QString ToneEvent::DisplayString()
{
    auto* day = dynamic_cast<GUI::QivViewModelBase*>(m_day);
    return QStringLiteral("Tone Event for ") + (day ? day->DisplayString() : QString());
}

void ToneEvent::BeginEdit()
{
    // Only the first BeginEdit takes the snapshot; a repeated call during the same edit must not
    // replace the starting state with half-edited values.
    const bool starting = !m_editStart;
    QivViewModelBase::BeginEdit();
    if (starting) {
        // Both the pointer and a record of the values are kept: the same change object is written
        // to during the edit, so the pointer alone could not bring the old values back.
        EditStart start{m_overridesTake, m_overridesChime, Change(), std::nullopt};
        if (start.Change) {
            start.ChangeRecord.emplace();
            start.Change->ApplyToModel(*start.ChangeRecord);
        }
        m_editStart = std::move(start);
    }
    if (const auto tone = Tone())
        tone->BeginEdit();
}

void ToneEvent::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    // Taking the snapshot out and clearing it in one step means a second cancel restores nothing,
    // and a cancel without a begun edit skips this block.
    if (const auto start = std::exchange(m_editStart, std::nullopt)) {
        // The date's change of the tone comes back as it was: made during the edit, it goes;
        // removed or altered, it returns with its values.
        const auto current = Change();
        if (current && current != start->Change) {
            if (auto* parent = current->ParentDayTemplate())
                parent->RemoveToneChange(current);
        }
        if (start->Change) {
            // A change still in place is not added a second time; it only gets its recorded values
            // back below.
            if (current != start->Change) {
                if (auto* parent = start->Change->ParentDayTemplate())
                    parent->AddToneChange(start->Change);
            }
            start->Change->ParseModel(*start->ChangeRecord);
        }
        // Follows the list, so that the stored ID again names the change that is present, or none.
        if (current != start->Change)
            SetChangeID(start->Change ? start->Change->ToneID() : std::nullopt);
        m_overridesTake = start->OverridesTake;
        m_overridesChime = start->OverridesChime;
        // The restored values are computed from several objects, so each dependent property is
        // announced by name for views to read again.
        for (const GUI::PropertyName& name : {TimeProperty, DateAndTimeProperty, TimeDisplayStringProperty, TimeChangedProperty, TakeIDProperty, TakeProperty,
                                 ChimeIDProperty, ChimeProperty, ZoneGroupIDProperty, ZoneGroupProperty, IsEnabledProperty, NameProperty, SourceStringProperty})
            TrackPropertyChanged(false, name);
    }
    if (const auto tone = Tone())
        tone->CancelEdit();
}

void ToneEvent::EndEdit()
{
    QivViewModelBase::EndEdit();
    // Accepting the edit drops the snapshot, so a later cancel cannot roll the accepted values
    // back, and the next BeginEdit takes a fresh one.
    m_editStart.reset();
    if (const auto tone = Tone())
        tone->EndEdit();
}

void ToneEvent::ParseModel(const Model::ToneSchedules::ToneEvent& m) { recordBinding.Parse(*this, m); }

void ToneEvent::ApplyToModel(Model::ToneSchedules::ToneEvent& m) { recordBinding.Apply(*this, m); }

void ToneEvent::applyEffectiveValues(Model::ToneSchedules::ToneEvent& m)
{
    m.ChimeID = ChimeID();
    // Without a time or day the record's date and time are left as they were, while the other
    // fields are overwritten even with none.
    if (const auto at = DateAndTime())
        m.DateAndTime = Model::DateTime::fromQDateTime(*at);
    m.IsEnabled = IsEnabled();
    m.TakeID = TakeID();
    m.ZoneGroupID = ZoneGroupID();
}

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_ToneEvent.cpp"
