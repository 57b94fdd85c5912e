#pragma once
// The tone plan of one calendar date: the tone templates applied on it (day templates with the
// date's changes) and its ad-hoc tones. The date's bells, the tone events, are derived from them
// and cached until the content changes; the live state of each bell survives a rebuild.

#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneEvent.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "core/ChildList.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/DaySchedule.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

class DaySchedule : public GUI::QivViewModelBase,
                    public Interfaces::IDaySchedule,
                    public Interfaces::IToneOwner,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::DaySchedule> {
    Q_OBJECT
    QIV_STORED_READ_BY(StoredDate, OWN, TRACKED, QDateTime, Date)
    /// "Day Schedule for " and the date in the current culture's long form.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using DayTemplatePtr = std::shared_ptr<ToneSchedules::DayTemplate>;
    using EventPtr = std::shared_ptr<ToneEvent>;

    /// `system` is a non-owning back-link: the root owns its days.
    explicit DaySchedule(IMorv* system = nullptr);

    IMorv* ParentSystem() override { return m_parentSystem; }
    QDate Date() override { return m_Date.date(); }

    QIV_CHILD_LIST_VIEW_OVERRIDE(ToneSchedules::DayTemplate, DayTemplate, DayTemplates, m_dayTemplates,
                                 {.Adopt = [this](const DayTemplatePtr& added) { added->SetParentSchedule(this); }})
    /// The date's ad-hoc tones.
    QIV_CHILD_LIST_OVERRIDE(Tone, Tone, Tones, m_tones, {.Adopt = [this](const TonePtr& tone) { tone->SetOwner(this); }})

    TonePtr CurrentlySelectedTone() override { return m_selectedTone; }
    void SetCurrentlySelectedTone(const TonePtr& value) override;
    qint32 NextToneId() override;

    /// The date's bells: built on first read and kept until the content changes.
    QList<EventPtr> ToneEvents();
    /// Builds the events now and watches every list and tone they come from (each once).
    void RebuildToneEvents();
    /// With `allTemplateTones` every enabled tone of every applied template, else only the template
    /// tones that have a change on this date; the ad-hoc tones last in both.
    QList<EventPtr> BuildToneEvents(bool allTemplateTones);

    /// The tone template an editor has picked to apply to the date.
    std::shared_ptr<Interfaces::IToneTemplate> CurrentlySelectedTemplate() const { return m_selectedTemplate; }
    void SetCurrentlySelectedTemplate(const std::shared_ptr<Interfaces::IToneTemplate>& value);

    EventPtr CurrentlySelectedToneEvent() const { return m_selectedEvent; }
    void SetCurrentlySelectedToneEvent(const EventPtr& value);
    /// The selected event when its tone is an ad-hoc tone of this day.
    EventPtr CurrentlySelectedOwnedToneEvent();

    /// A new ad-hoc tone five minutes after the controller's clock, selected and in edit.
    GUI::RelayCommand& AddToneCommand() { return m_addToneCommand; }
    /// Asks the operator, then removes the selected ad-hoc tone.
    GUI::RelayCommand& DeleteToneCommand() { return m_deleteToneCommand; }
    QCoro::Task<> DeleteSelectedToneAsync();

    GUI::ViewModelList OwnedObjects() override;

    /// Events in the record are ignored: they are always derived.
    void ParseModel(const Model::ToneSchedules::DaySchedule& m) override;
    void ApplyToModel(Model::ToneSchedules::DaySchedule& m) override;
    /// A copy for duplicating: the same date, every day template with its changes (references kept
    /// as IDs whether they resolve or not), and copies of the ad-hoc tones that take new IDs.
    std::shared_ptr<DaySchedule> Clone();

    /// A cancel gives back the same day templates and ad-hoc tones, with their IDs, whether their
    /// templates resolve or not.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    const QList<GUI::EditedPart>& EditedParts() const override;

signals:
    /// An event's display class or state may have changed.
    void ToneEventClassChanged();

private slots:
    /// Any change of a watched object but the start or end of its edit drops the built events.
    void objectPropertyChanged(const QString& propertyName);

private:
    static const GUI::RecordBinding<DaySchedule, Model::ToneSchedules::DaySchedule> recordBinding;
    void parseDate(const Model::ToneSchedules::DaySchedule& m);
    void applyDate(Model::ToneSchedules::DaySchedule& m);
    void applyToneEvents(Model::ToneSchedules::DaySchedule& m);
    void dropEvents();
    void refreshEvents();
    void watch(GUI::QivViewModelBase* object);

    IMorv* m_parentSystem;
    TonePtr m_selectedTone;
    std::shared_ptr<Interfaces::IToneTemplate> m_selectedTemplate;
    EventPtr m_selectedEvent;
    GUI::RelayCommand m_addToneCommand;
    GUI::RelayCommand m_deleteToneCommand;
    std::optional<QList<EventPtr>> m_events;
    std::optional<QList<EventPtr>> m_oldEvents;
    QList<std::shared_ptr<GUI::QivViewModelBase>> m_editedChildren;

public:
    QIV_PROPERTY_NAME(CurrentlySelectedOwnedToneEvent)
    QIV_PROPERTY_NAME(CurrentlySelectedTemplate)
    QIV_PROPERTY_NAME(CurrentlySelectedToneEvent)
    QIV_PROPERTY_NAME(DayTemplates)
    QIV_PROPERTY_NAME(Tones)
};

} // namespace ConfigurationObjects::ToneSchedules

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::DayTemplate)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::Tone)
