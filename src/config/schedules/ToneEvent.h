#pragma once
// One bell of one date as the schedule views show it: a template tone applied on the date (with the
// date's change of it, if any) or an ad-hoc tone of the date. Every value shown is effective: the
// change's where it sets one, else the tone's. Events are derived by their day schedule and carry
// only their identity and the bell's live state.

#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/ToneEvent.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace GUI {
template <class Object, class Record>
class RecordBinding;
}

namespace ConfigurationObjects::ToneSchedules {

class ToneEvent : public GUI::QivViewModelBase,
                  public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::ToneEvent> {
    Q_OBJECT
    QIV_PROPERTY(std::optional<qint32>, ToneID, "Tone")
    QIV_PROPERTY(std::optional<qint32>, TemplateID, "DayTemplate")
    Q_PROPERTY(std::optional<qint32> ChangeID READ ChangeID WRITE SetChangeID)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `day` is a non-owning back-link: the day schedule's build holds the event.
    explicit ToneEvent(Interfaces::IDaySchedule* day = nullptr);

    Interfaces::IDaySchedule* Day() const { return m_day; }
    std::optional<qint32> ChangeID() const { return m_changeID; }
    void SetChangeID(const std::optional<qint32>& value);
    std::optional<Types::BellStatus> Status() const { return m_status; }
    /// The live state of the bell: not a change of the configuration.
    void SetStatus(const std::optional<Types::BellStatus>& value);

    /// The template tone in the event's day template, else the ad-hoc tone of the date.
    std::shared_ptr<ToneSchedules::Tone> Tone();
    void SetTone(const std::shared_ptr<ToneSchedules::Tone>& value);
    std::shared_ptr<ToneSchedules::DayTemplate> DayTemplate();
    void SetDayTemplate(const std::shared_ptr<ToneSchedules::DayTemplate>& value);
    /// The day template's first change of the event's tone.
    std::shared_ptr<ToneChange> Change();
    void SetChange(const std::shared_ptr<ToneChange>& value);
    bool IsOwnedByTemplate() const { return m_TemplateID.has_value(); }

    // Effective values. A change that holds a take or chime overrides the tone's; the override
    // flags add "overridden to none" while an event is edited.
    std::optional<Model::TimeSpan> Time();
    std::optional<qint32> TakeID();
    std::optional<qint32> ChimeID();
    std::optional<qint32> ZoneGroupID();
    bool IsEnabled();
    std::optional<QString> Name();
    std::optional<QDateTime> DateAndTime();
    QString TimeDisplayString();
    bool OverridesTake() const { return m_overridesTake; }
    void SetOverridesTake(bool value) { m_overridesTake = value; }
    bool OverridesChime() const { return m_overridesChime; }
    void SetOverridesChime(bool value) { m_overridesChime = value; }

    // Editing. An ad-hoc event writes into its tone; a template event into the date's change of
    // the tone, made on demand and removed again when it overrides nothing.
    void SetTime(const Model::TimeSpan& value);
    void SetTakeID(const std::optional<qint32>& value);
    void SetChimeID(const std::optional<qint32>& value);
    void SetZoneGroupID(const std::optional<qint32>& value);
    void SetIsEnabled(bool value);
    /// Only an ad-hoc tone takes a name.
    void SetName(const std::optional<QString>& value);
    /// Whether the event's tone is an ad-hoc tone of its day.
    bool IsOwnedByDay();
    void AddChangeIfNotPresent();
    void RemoveChangeIfEmpty();

    GUI::RelayCommand& DefaultTimeCommand() { return m_defaultTimeCommand; }
    GUI::RelayCommand& DefaultTakeCommand() { return m_defaultTakeCommand; }
    GUI::RelayCommand& ClearTakeCommand() { return m_clearTakeCommand; }
    GUI::RelayCommand& DefaultChimeCommand() { return m_defaultChimeCommand; }
    GUI::RelayCommand& ClearChimeCommand() { return m_clearChimeCommand; }
    GUI::RelayCommand& DefaultZoneGroupCommand() { return m_defaultZoneGroupCommand; }
    GUI::RelayCommand& RevertCommand() { return m_revertCommand; }

    /// "No Take or Chime selected" / "No Zone Group selected" for the grid's columns.
    std::optional<QString> DataError(const QString& propertyName);
    /// "Is not fully defined" while a column has an error.
    std::optional<QString> ErrorText();

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    /// Reads the identity only: an event's values come from its tone and change.
    void ParseModel(const Model::ToneSchedules::ToneEvent& m) override;
    void ApplyToModel(Model::ToneSchedules::ToneEvent& m) override;

signals:
    /// The event's display class (ad-hoc, template, changed, skipped) or state may have changed.
    void ToneEventClassChanged();

private:
    static const GUI::RecordBinding<ToneEvent, Model::ToneSchedules::ToneEvent> recordBinding;
    void applyEffectiveValues(Model::ToneSchedules::ToneEvent& m);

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
};

} // namespace ConfigurationObjects::ToneSchedules
