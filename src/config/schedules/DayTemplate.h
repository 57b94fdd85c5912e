#pragma once
// One tone template applied on one date, with the changes made on that date to its tones.

#include "config/schedules/ToneChange.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IDayTemplate.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "core/ChildList.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/DayTemplate.h"

#include <memory>

namespace ConfigurationObjects::ToneSchedules {

class DayTemplate : public GUI::QivViewModelBase,
                    public Interfaces::IDayTemplate,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::DayTemplate> {
    Q_OBJECT
    QIV_STORED(GET_OVERRIDE, TRACKED, qint32, TemplateID, TemplateProperty, DisplayStringProperty)
    QIV_CHILD_LIST_OVERRIDE(ToneChange, ToneChange, ToneChanges, m_changes)
    QIV_COMPUTED_AS(OVERRIDE, bool, HasChanges, !m_changes.isEmpty())
    /// The template's name, "*" around it while the date changes any of its tones.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `day` is a non-owning back-link: the day schedule's list holds the day template.
    explicit DayTemplate(Interfaces::IDaySchedule* day = nullptr);
    /// `tmpl` applied on `day`; throws std::invalid_argument naming "template" when it is none.
    DayTemplate(Interfaces::IDaySchedule* day, const std::shared_ptr<Interfaces::IToneTemplate>& tmpl);

    std::shared_ptr<Interfaces::IToneTemplate> Template() override;
    /// Leaves `TemplateID` as it is when given none.
    void SetTemplate(const std::shared_ptr<Interfaces::IToneTemplate>& value);
    Interfaces::IDaySchedule* ParentSchedule() override { return m_parent; }
    void SetParentSchedule(Interfaces::IDaySchedule* value) override { m_parent = value; }

    /// The first change naming the tone `toneId`, or none.
    ChangePtr ChangeOf(qint32 toneId) const;

    ChangePtr CurrentlySelectedToneChange() const { return m_selectedChange; }
    void SetCurrentlySelectedToneChange(const ChangePtr& value);

    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_changes); }

    void ParseModel(const Model::ToneSchedules::DayTemplate& m) override;
    void ApplyToModel(Model::ToneSchedules::DayTemplate& m) override;

    /// The changes as they are, the same objects, for edits and merges.
    const QList<GUI::EditedPart>& EditedParts() const override;

private:
    static const GUI::RecordBinding<DayTemplate, Model::ToneSchedules::DayTemplate> recordBinding;

    Interfaces::IDaySchedule* m_parent;
    ChangePtr m_selectedChange;

public:
    QIV_PROPERTY_NAME(CurrentlySelectedToneChange)
    QIV_PROPERTY_NAME(Template)
    QIV_PROPERTY_NAME(ToneChanges)
};

} // namespace ConfigurationObjects::ToneSchedules

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::ToneChange)
