#pragma once
// One bell of one date as the schedule views show it: a template tone applied on the date (with the
// date's change of it, if any) or an ad-hoc tone of the date. Every value shown is effective: the
// change's where it sets one, else the tone's. Events are derived by their day schedule and carry
// only their identity and the bell's live state.

#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneEvent.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/ToneEvent.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

class ToneEvent : public GUI::QivViewModelBase,
                  public Interfaces::IToneEvent,
                  public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::ToneEvent> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ToneID, ToneProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, TemplateID, DayTemplateProperty)
    QIV_WRITABLE(std::optional<qint32>, ChangeID)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using TakePtr = Interfaces::ITone::TakePtr;
    using ZoneGroupPtr = Interfaces::ITone::ZoneGroupPtr;

    /// `day` is a non-owning back-link: the day schedule's build holds the event.
    explicit ToneEvent(Interfaces::IDaySchedule* day = nullptr);

    Interfaces::IDaySchedule* Day() override { return m_day; }
    std::optional<qint32> ChangeID() override { return m_changeID; }
    void SetChangeID(const std::optional<qint32>& value) override;
    std::optional<Types::BellStatus> Status() override { return m_status; }
    /// The live state of the bell: not a change of the configuration.
    void SetStatus(const std::optional<Types::BellStatus>& value) override;

    /// The template tone in the event's day template, else the ad-hoc tone of the date.
    std::shared_ptr<ToneSchedules::Tone> Tone() override;
    void SetTone(const std::shared_ptr<ToneSchedules::Tone>& value) override;
    std::shared_ptr<ToneSchedules::DayTemplate> DayTemplate() override;
    void SetDayTemplate(const std::shared_ptr<ToneSchedules::DayTemplate>& value) override;
    /// The day template's first change of the event's tone.
    std::shared_ptr<ToneChange> Change() override;
    void SetChange(const std::shared_ptr<ToneChange>& value) override;
    /// The event's tone belongs to a tone template.
    bool IsOwnedByTemplate() override;

    // Effective values. A change that holds a take or chime overrides the tone's whatever the
    // flags; a flag set while editing adds "overridden to none" where the change holds nothing.
    std::optional<Model::TimeSpan> Time() override;
    std::optional<qint32> TakeID();
    TakePtr Take() override;
    std::optional<qint32> ChimeID();
    TakePtr Chime() override;
    /// The change's zone group where it resolves, else the tone's.
    std::optional<qint32> ZoneGroupID();
    ZoneGroupPtr ZoneGroup() override;
    bool IsEnabled() override;
    std::optional<QString> Name() override;
    std::optional<QDateTime> DateAndTime() override;
    /// Keeps the time of day of `value`; its date is the day's.
    void SetDateAndTime(const QDateTime& value) override;
    QString TimeDisplayString() override;
    /// The change moves the bell (or resolves a time at all).
    bool TimeChanged() override;
    /// "Template - tone" for a template tone that plays a take, "Ad-hoc - tone" for a tone of the
    /// date, else empty.
    QString SourceString();
    QBrush TagBrush() override;
    /// The event shows anything other than its template tone's values.
    bool IsChanged() override;
    bool OverridesTake() override { return m_overridesTake; }
    void SetOverridesTake(bool value) { m_overridesTake = value; }
    bool OverridesChime() override { return m_overridesChime; }
    void SetOverridesChime(bool value) { m_overridesChime = value; }

    // Editing. An ad-hoc event writes into its tone; a template event into the date's change of
    // the tone, made on demand and removed again when it overrides nothing.
    void SetTime(const Model::TimeSpan& value) override;
    void SetTakeID(const std::optional<qint32>& value);
    void SetTake(const TakePtr& value) override;
    void SetChimeID(const std::optional<qint32>& value);
    void SetChime(const TakePtr& value) override;
    void SetZoneGroupID(const std::optional<qint32>& value);
    void SetZoneGroup(const ZoneGroupPtr& value);
    void SetIsEnabled(bool value) override;
    /// Only an ad-hoc tone takes a name.
    void SetName(const std::optional<QString>& value) override;
    /// Whether the event's tone is an ad-hoc tone of its day.
    bool IsOwnedByDay();
    void AddChangeIfNotPresent();
    void RemoveChangeIfEmpty();

    GUI::RelayCommand& DefaultTimeCommand() override { return m_defaultTimeCommand; }
    GUI::RelayCommand& DefaultTakeCommand() override { return m_defaultTakeCommand; }
    GUI::RelayCommand& ClearTakeCommand() override { return m_clearTakeCommand; }
    GUI::RelayCommand& DefaultChimeCommand() override { return m_defaultChimeCommand; }
    GUI::RelayCommand& ClearChimeCommand() override { return m_clearChimeCommand; }
    GUI::RelayCommand& DefaultZoneGroupCommand() override { return m_defaultZoneGroupCommand; }
    GUI::RelayCommand& RevertCommand() { return m_revertCommand; }
    /// Removes an ad-hoc tone from its day; a template tone is removed for a date by a change only.
    GUI::RelayCommand& DeleteCommand() { return m_deleteCommand; }

    /// "No Take or Chime selected" / "No Zone Group selected" for the grid's columns.
    std::optional<QString> DataError(const QString& propertyName);
    /// "Is not fully defined" while a column has an error.
    std::optional<QString> ErrorText();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The edit reaches the event's tone; a cancel sets the effective values of the start again.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    /// Reads the identity only: an event's values come from its tone and change.
    void ParseModel(const Model::ToneSchedules::ToneEvent& m) override;
    void ApplyToModel(Model::ToneSchedules::ToneEvent& m) override;

signals:
    /// The event's display class (ad-hoc, template, changed, skipped) or state may have changed.
    void ToneEventClassChanged();

private:
    static const GUI::RecordBinding<ToneEvent, Model::ToneSchedules::ToneEvent> recordBinding;
    void applyEffectiveValues(Model::ToneSchedules::ToneEvent& m);
    IMorv* root() const;

    /// What a cancel gives back: the override flags and the date's change of the tone as they were
    /// at BeginEdit (an ad-hoc tone keeps its own snapshot).
    struct EditStart {
        bool OverridesTake = false;
        bool OverridesChime = false;
        std::shared_ptr<ToneChange> Change;
        std::optional<Model::ToneSchedules::ToneChange> ChangeRecord;
    };
    std::optional<EditStart> m_editStart;

    Interfaces::IDaySchedule* m_day;
    std::optional<qint32> m_changeID;
    std::optional<Types::BellStatus> m_status;
    bool m_overridesTake = false;
    bool m_overridesChime = false;
    GUI::RelayCommand m_defaultTimeCommand;
    GUI::RelayCommand m_defaultTakeCommand;
    GUI::RelayCommand m_clearTakeCommand;
    GUI::RelayCommand m_defaultChimeCommand;
    GUI::RelayCommand m_clearChimeCommand;
    GUI::RelayCommand m_defaultZoneGroupCommand;
    GUI::RelayCommand m_revertCommand;
    GUI::RelayCommand m_deleteCommand;

public:
    QIV_PROPERTY_NAME(DateAndTime)
    QIV_PROPERTY_NAME(SourceString)
    QIV_PROPERTY_NAME(TakeID)
    QIV_PROPERTY_NAME(Time)
    QIV_PROPERTY_NAME(TimeChanged)
    QIV_PROPERTY_NAME(TimeDisplayString)
    QIV_PROPERTY_NAME(ZoneGroup)
    QIV_PROPERTY_NAME(ZoneGroupID)
    QIV_PROPERTY_NAME(ChimeID)
};

} // namespace ConfigurationObjects::ToneSchedules
