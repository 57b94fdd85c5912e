#pragma once
// A numbered, system-wide holder of exactly one configured action, which actions and intercom
// buttons switch on and off by the global action's ID.

#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IGlobalAction.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/GlobalAction.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class GlobalAction : public GUI::QivViewModelBase,
                     public Interfaces::IGlobalAction,
                     public Interfaces::IActionOwner,
                     public Interfaces::IModelParser<Model::GlobalAction> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// Allocates the next global-action number on the first read while unset.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, qint32, ActionID, OwnedActionProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::MorvAction> OwnedAction READ OwnedAction WRITE SetOwnedAction)

public:
    using ActionPtr = std::shared_ptr<MorvAction>;

    /// `system` is a non-owning back-link: the root owns its global actions. A new global action
    /// starts with an unused action of its own in the root's action list.
    explicit GlobalAction(IMorv* system);

    /// The root's action with ActionID; none when nothing matches.
    ActionPtr OwnedAction() override;
    void SetOwnedAction(const ActionPtr& action);

    /// The owned action when it resolves, else nothing; brought in line on every read.
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override;
    void BuildActionSlots() override;
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::GlobalAction& m) override;
    void ApplyToModel(Model::GlobalAction& m) override;

private:
    static const GUI::RecordBinding<GlobalAction, Model::GlobalAction> recordBinding;

    IMorv* m_parentSystem;
    GUI::ObservableList<ActionPtr> m_actions;
    GUI::ReadOnlyObservableList<ActionPtr> m_actionsView{m_actions};

public:
    QIV_PROPERTY_NAME(OwnedAction)
};

} // namespace ConfigurationObjects
