#pragma once
// One date's change of one template tone: new values for what it sets, or the tone's removal for
// that date. It names the tone by ID; within a day template a tone's change is the first with that ID.

#include "config/schedules/interfaces/IDayTemplate.h"
#include "config/schedules/interfaces/IToneChange.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/ToneChange.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

class ToneChange : public GUI::QivViewModelBase,
                   public Interfaces::IToneChange,
                   public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::ToneChange> {
    Q_OBJECT
    QIV_STORED(GET_OVERRIDE, TRACKED, Types::ToneChangeActions, Action, IsEmptyProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ChimeID, ChimeProperty, IsEmptyProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, IsEnabled, IsEmptyProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, TakeID, TakeProperty, IsEmptyProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Model::TimeSpan>, Time, IsEmptyProperty, DateAndTimeProperty)
    QIV_STORED(GET_OVERRIDE, TRACKED, std::optional<qint32>, ToneID, ToneProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ZoneGroupID, ZoneGroupProperty, IsEmptyProperty)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `dayTemplate` is a non-owning back-link: the day template's list holds the change.
    explicit ToneChange(Interfaces::IDayTemplate* dayTemplate = nullptr);
    /// A change of `tone` (none: a change of no tone yet).
    ToneChange(Interfaces::IDayTemplate* dayTemplate, const std::shared_ptr<Interfaces::ITone>& tone);

    Interfaces::IDayTemplate* ParentDayTemplate() override { return m_parent; }
    IMorv* ParentSystem();

    std::shared_ptr<Interfaces::ITone> Tone() override;
    void SetTone(const std::shared_ptr<Interfaces::ITone>& value);
    Interfaces::ITone::TakePtr Take() override;
    void SetTake(const Interfaces::ITone::TakePtr& value) override;
    Interfaces::ITone::TakePtr Chime() override;
    void SetChime(const Interfaces::ITone::TakePtr& value) override;
    Interfaces::ITone::ZoneGroupPtr ZoneGroup() override;
    void SetZoneGroup(const Interfaces::ITone::ZoneGroupPtr& value) override;

    /// Nothing left to override: an `Edit` without take, chime, time or zone group, and without an
    /// enabled state other than the tone's. A change that only silences a bell is not empty.
    bool IsEmpty() override;
    /// The date plus the change's time, else plus the tone's; none when neither is known.
    std::optional<QDateTime> DateAndTime() override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::ToneSchedules::ToneChange& m) override;
    void ApplyToModel(Model::ToneSchedules::ToneChange& m) override;

private:
    static const GUI::RecordBinding<ToneChange, Model::ToneSchedules::ToneChange> recordBinding;

    Interfaces::IDayTemplate* m_parent;

public:
    QIV_PROPERTY_NAME(DateAndTime)
    QIV_PROPERTY_NAME(IsEmpty)
    QIV_PROPERTY_NAME(Tone)
};

} // namespace ConfigurationObjects::ToneSchedules
