/*
 * Keeps one calendar day of bells: day templates with the changes made to their tones on this
 * date, and the day's own tones. The tone events are worked out from these and held in m_events
 * until something they were built from changes; the next call of ToneEvents then builds them
 * again. A build also connects to the objects it reads, which is how an edit of a template or tone
 * reaches the day and drops the list. Loading and saving run through recordBinding, and an edit
 * session takes in the children as well as the day itself.
 */
#include "config/schedules/DaySchedule.h"

#include "config/schedules/interfaces/IToneOwner.h"
#include "core/AsyncExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"

#include <QLocale>
#include <QTimeZone>

namespace ConfigurationObjects::ToneSchedules {

// The events have an apply step only: they follow from the templates and tones, so a load has
// nothing to read for them.
const GUI::RecordBinding<DaySchedule, Model::ToneSchedules::DaySchedule> DaySchedule::recordBinding{
    GUI::Step(DateProperty, &DaySchedule::parseDate, &DaySchedule::applyDate),
    GUI::ChildListStep(DayTemplatesProperty, &DaySchedule::m_dayTemplates, &Model::ToneSchedules::DaySchedule::DayTemplates),
    GUI::ApplyStep(ToneEventsProperty, &DaySchedule::applyToneEvents),
    GUI::ChildListStep(TonesProperty, &DaySchedule::m_tones, &Model::ToneSchedules::DaySchedule::Tones),
};

DaySchedule::DaySchedule(IMorv* system)
    : m_Date(QDate(1, 1, 1), QTime(0, 0)),
      m_parentSystem(system),
      m_addToneCommand([this] {
          auto tone = std::make_shared<Tone>(this);
          tone->SetName(QStringLiteral("New Event"));
          const QDateTime now = m_parentSystem ? m_parentSystem->CurrentSystemTime() : QDateTime();
          // Five minutes from the system's time, of which only the time of day is kept: at 23:58
          // the new tone gets 00:03 on this same day. Without a system or a valid time it gets
          // 00:05.
          const QTime at = now.isValid() ? now.addSecs(5 * 60).time() : QTime(0, 5);
          tone->SetTime(Model::TimeSpan(qint64(at.msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond));
          AddTone(tone);
          // The tone must be in the list before the events are built anew, as the loop looks for
          // the event that carries it. If it has no event, the selection stays as it was.
          refreshEvents();
          for (const auto& event : ToneEvents()) {
              if (event->Tone() == tone) {
                  SetCurrentlySelectedToneEvent(event);
                  event->BeginEdit();
                  break;
              }
          }
      }),
      m_deleteToneCommand([this] { Extensions::AsyncExtensions::Forget(DeleteSelectedToneAsync()); },
                          [this] { return CurrentlySelectedOwnedToneEvent() != nullptr; })
{
    // Events are dropped only once the list has changed. Dropped earlier, they could be built
    // again from the old content and then kept.
    m_dayTemplates.List().Subscribe(this, [this](const GUI::ListChange<DayTemplatePtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            dropEvents();
    });
    m_tones.List().Subscribe(this, [this](const GUI::ListChange<TonePtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            dropEvents();
    });
}

void DaySchedule::SetCurrentlySelectedTone(const TonePtr& value)
{
    SetViewState(m_selectedTone, value, CurrentlySelectedToneProperty);
}

qint32 DaySchedule::NextToneId()
{
    // Reading an unnumbered tone's ID reaches this allocator again; the list is only read.
    return Tone::NextIdAmong(m_tones.items());
}

void DaySchedule::dropEvents() { m_events.reset(); }

// dropEvents tells no listener and builds nothing. This also announces the property, so that a
// view reads the list again and thereby has it built.
void DaySchedule::refreshEvents()
{
    dropEvents();
    TrackPropertyChanged(false, ToneEventsProperty);
}

void DaySchedule::SetCurrentlySelectedTemplate(const std::shared_ptr<Interfaces::IToneTemplate>& value)
{
    SetViewState(m_selectedTemplate, value, CurrentlySelectedTemplateProperty);
}

void DaySchedule::SetCurrentlySelectedToneEvent(const EventPtr& value)
{
    // The owned event is derived from the selection, so it is announced along with it, and the
    // delete command is asked again because its condition reads it.
    if (SetViewState(m_selectedEvent, value, CurrentlySelectedToneEventProperty,
                     {CurrentlySelectedOwnedToneEventProperty}))
        m_deleteToneCommand.RaiseCanExecuteChanged();
}

DaySchedule::EventPtr DaySchedule::CurrentlySelectedOwnedToneEvent()
{
    // An event the day does not own counts as no selection here, which keeps the delete command
    // away from it even while it is selected.
    return m_selectedEvent && m_selectedEvent->IsOwnedByDay() ? m_selectedEvent : nullptr;
}

QCoro::Task<> DaySchedule::DeleteSelectedToneAsync()
{
    // The day and the event stay alive while the question is open.
    const auto self = weak_from_this().lock();
    // Taken before the question is asked, so a selection that moves while it is open does not
    // change which tone is deleted.
    const EventPtr event = CurrentlySelectedOwnedToneEvent();
    if (!event)
        co_return;
    try {
        const auto name = event->Name();
        const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(name ? *name : QStringLiteral("Unnamed Event"));
        if (!yes)
            co_return;
        RemoveTone(event->Tone());
        refreshEvents();
        // The deleted tone's event is not in the new list, so the selection moves to the first
        // event, or to none on an empty day.
        const auto events = ToneEvents();
        SetCurrentlySelectedToneEvent(events.isEmpty() ? nullptr : events.front());
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting tone"));
    }
}

void DaySchedule::objectPropertyChanged(const QString& propertyName)
{
    // An edit starting or an object's dirty mark changing changes no event: dropping the events
    // then would make them anew, dirty, on every MarkClean.
    if (propertyName != IsEditingProperty && propertyName != IsDirtyProperty)
        dropEvents();
}

void DaySchedule::watch(GUI::QivViewModelBase* object)
{
    // The same objects are watched again on every build; the unique connection keeps one change
    // from arriving several times. It needs a member function as its slot, since Qt cannot compare
    // lambdas.
    if (object)
        connect(object, &GUI::QivViewModelBase::PropertyChanged, this, &DaySchedule::objectPropertyChanged,
                Qt::UniqueConnection);
}

QList<DaySchedule::EventPtr> DaySchedule::ToneEvents()
{
    // An empty list counts as built, so a day without bells is not worked out again on every
    // reading.
    if (!m_events)
        m_events = BuildToneEvents(true);
    return *m_events;
}

void DaySchedule::RebuildToneEvents() { m_events = BuildToneEvents(true); }

// With allTemplateTones each enabled template tone gets an event and the date's changes are then
// laid over these. Without it the template part starts empty, and only tones named by a change get
// an event, which is what applyToneEvents needs. The day's own tones follow in both forms.
QList<DaySchedule::EventPtr> DaySchedule::BuildToneEvents(bool allTemplateTones)
{
    QList<EventPtr> events;
    for (const auto& dayTemplate : m_dayTemplates) {
        watch(dayTemplate.get());
        const auto tmpl = dayTemplate->Template();
        const auto owner = std::dynamic_pointer_cast<Interfaces::IToneOwner>(tmpl);
        if (auto* templateObject = dynamic_cast<GUI::QivViewModelBase*>(tmpl.get()))
            watch(templateObject);
        if (owner) {
            // Disabled tones are watched too: they give no event now, but a change to one must
            // still drop the list.
            for (const auto& tone : owner->Tones())
                watch(tone.get());
        }
        if (allTemplateTones && owner) {
            for (const auto& tone : owner->Tones()) {
                if (!tone->IsEnabled())
                    continue;
                auto event = std::make_shared<ToneEvent>(this);
                event->SetTemplateID(dayTemplate->TemplateID());
                event->SetToneID(tone->ID());
                events.append(event);
            }
        }
        for (const auto& change : dayTemplate->ToneChanges()) {
            watch(change.get());
            // The change's own parent says which template is meant; the day template at hand
            // stands in only where there is none.
            const qint32 templateId = change->ParentDayTemplate() ? change->ParentDayTemplate()->TemplateID()
                                                                  : dayTemplate->TemplateID();
            EventPtr found;
            for (const auto& event : events) {
                // Both IDs must agree: a change to tone 3 of template 7 finds the event (7, 3) and
                // leaves (8, 3) alone.
                if (event->ToneID() == change->ToneID() && event->TemplateID() == templateId) {
                    found = event;
                    break;
                }
            }
            if (!found) {
                // In the full form each enabled tone already has its event, so a miss means there
                // is no bell to change. In the other form the event is made here, if the template
                // still has the tone and it is enabled.
                if (allTemplateTones || !owner || !change->ToneID())
                    continue;
                for (const auto& tone : owner->Tones()) {
                    if (tone->ID() == *change->ToneID() && tone->IsEnabled()) {
                        found = std::make_shared<ToneEvent>(this);
                        found->SetDayTemplate(dayTemplate);
                        found->SetTone(tone);
                        events.append(found);
                        break;
                    }
                }
                if (!found)
                    continue;
            }
            // An edit is attached to the event. A deletion takes the event's tone away, and
            // removeIf below then drops the event; other actions leave it as it is.
            if (change->Action() == Types::ToneChangeActions::Edit)
                found->SetChange(change);
            else if (change->Action() == Types::ToneChangeActions::Delete)
                found->SetTone(nullptr);
        }
    }
    for (const auto& tone : m_tones) {
        watch(tone.get());
        if (!tone->IsEnabled())
            continue;
        auto event = std::make_shared<ToneEvent>(this);
        event->SetToneID(tone->ID());
        events.append(event);
    }
    events.removeIf([](const EventPtr& event) {
        const auto tone = event->Tone();
        return !tone || !tone->IsEnabled();
    });
    // Each build makes new event objects, so the status is carried over from the previous build,
    // which is kept apart from m_events because dropEvents clears that. Tone, change and template
    // must all agree: an event whose ChangeID has become another one keeps its fresh status.
    if (m_oldEvents) {
        for (const auto& event : events) {
            for (const auto& old : *m_oldEvents) {
                if (old->ToneID() == event->ToneID() && old->ChangeID() == event->ChangeID() &&
                    old->TemplateID() == event->TemplateID()) {
                    event->SetStatus(old->Status());
                    break;
                }
            }
        }
    }
    for (const auto& event : events) {
        // A bell is worked out from the day's content, never edited or saved: a rebuilt one is no
        // changed object of the site.
        event->MarkClean();
        // Connected after the status is copied and the event marked clean, so the build itself
        // sends nothing on through the day.
        connect(event.get(), &ToneEvent::ToneEventClassChanged, this, &DaySchedule::ToneEventClassChanged);
        connect(event.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == ToneEvent::DateAndTimeProperty)
                emit ToneEventClassChanged();
        });
    }
    m_oldEvents = events;
    return events;
}

GUI::ViewModelList DaySchedule::OwnedObjects()
{
    GUI::ViewModelList owned;
    for (const auto& tone : m_tones)
        owned.append(tone);
    // This builds the events if they were dropped, so asking for the owned objects can be more
    // than a plain reading.
    for (const auto& event : ToneEvents())
        owned.append(event);
    return owned;
}

QString DaySchedule::DisplayString()
{
    return QStringLiteral("Day Schedule for ") + QLocale().toString(Date(), QLocale::LongFormat);
}

void DaySchedule::ParseModel(const Model::ToneSchedules::DaySchedule& m)
{
    recordBinding.Parse(*this, m);
    // Dropped after the last step, so that events built from a half-read day cannot stay.
    dropEvents();
}

void DaySchedule::ApplyToModel(Model::ToneSchedules::DaySchedule& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<DaySchedule> DaySchedule::Clone()
{
    auto copy = std::make_shared<DaySchedule>(m_parentSystem);
    // The whole date and time is handed on with its zone, because applyDate chooses the written
    // form by it.
    copy->SetDate(m_Date);
    for (const auto& dayTemplate : m_dayTemplates) {
        auto copied = std::make_shared<ToneSchedules::DayTemplate>(copy.get());
        copied->SetTemplateID(dayTemplate->TemplateID());
        for (const auto& change : dayTemplate->ToneChanges()) {
            // A change is copied by way of a record: written out, then read into a new object
            // whose parent is the copied template, so the two days share no change.
            Model::ToneSchedules::ToneChange record;
            change->ApplyToModel(record);
            auto copiedChange = std::make_shared<ToneChange>(copied.get());
            copiedChange->ParseModel(record);
            copied->AddToneChange(copiedChange);
        }
        copy->AddDayTemplate(copied);
    }
    for (const auto& tone : m_tones)
        copy->AddTone(tone->Clone());
    return copy;
}

void DaySchedule::parseDate(const Model::ToneSchedules::DaySchedule& m)
{
    SetDate(m.Date.toQDateTime());
}

void DaySchedule::applyDate(Model::ToneSchedules::DaySchedule& m)
{
    // A day is a calendar date: one read without a zone is written without one. Written as local
    // time it would carry this machine's offset, and a controller in another zone could move it to
    // the day before.
    using Kind = Model::DateTime::Kind;
    const QDate date = Date();
    // UTC can come as its own time spec or as a time zone equal to UTC; both are written as UTC.
    const bool utc = m_Date.timeSpec() == Qt::UTC || (m_Date.timeSpec() == Qt::TimeZone && m_Date.timeZone() == QTimeZone::utc());
    // Put together from year, month and day, so no conversion can move it: 1 May stays 1 May,
    // 00:00. Another zone or offset is kept, with midnight in that zone.
    if (m_Date.timeSpec() == Qt::LocalTime || utc)
        m.Date = Model::DateTime::fromParts(date.year(), date.month(), date.day(), 0, 0, 0, 0, utc ? Kind::Utc : Kind::Unspecified)
                     .value_or(Model::DateTime());
    else
        m.Date = Model::DateTime::fromQDateTime(QDateTime(date, QTime(0, 0), m_Date.timeZone()));
}

void DaySchedule::applyToneEvents(Model::ToneSchedules::DaySchedule& m)
{
    // The controller needs the bells this date changes: an event per edited template tone.
    QList<Model::ToneSchedules::ToneEvent> records;
    for (const auto& event : BuildToneEvents(false)) {
        const auto change = event->Change();
        // Own tones are in this list too; events without an edit are left out here.
        if (!change || change->Action() != Types::ToneChangeActions::Edit)
            continue;
        Model::ToneSchedules::ToneEvent record;
        event->ApplyToModel(record);
        records.append(record);
    }
    m.ToneEvents = records;
}

void DaySchedule::BeginEdit()
{
    // Read before the base class starts the edit. A repeated BeginEdit must not collect the
    // children again, as the list has to stay the one the edit began with.
    const bool starting = !IsEditing();
    QivViewModelBase::BeginEdit();
    if (!starting)
        return;
    // The children's values, IDs among them, are kept with the lists.
    m_editedChildren.clear();
    for (const auto& dayTemplate : m_dayTemplates) {
        m_editedChildren.append(dayTemplate);
        for (const auto& change : dayTemplate->ToneChanges())
            m_editedChildren.append(change);
    }
    for (const auto& tone : m_tones)
        m_editedChildren.append(tone);
    for (const auto& child : m_editedChildren)
        child->BeginEdit();
}

void DaySchedule::CancelEdit()
{
    // Goes by the children noted at the start, not by the present lists, so a tone removed during
    // the edit gets its values back too. The member is emptied first, so a second call finds no
    // child to cancel.
    for (const auto& child : std::exchange(m_editedChildren, {}))
        child->CancelEdit();
    QivViewModelBase::CancelEdit();
    // The events may have been built from values that have just been taken back.
    dropEvents();
}

void DaySchedule::EndEdit()
{
    for (const auto& child : std::exchange(m_editedChildren, {}))
        child->EndEdit();
    QivViewModelBase::EndEdit();
}

const QList<GUI::EditedPart>& DaySchedule::EditedParts() const
{
    // One list serves all days, as it names members and holds no day's values.
    static const QList<GUI::EditedPart> parts{
        GUI::ChildListPart(&DaySchedule::m_dayTemplates), GUI::ChildListPart(&DaySchedule::m_tones)};
    return parts;
}

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_DaySchedule.cpp"
