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
    QIV_DERIVED_OVERRIDE_AS(ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_DERIVED_OVERRIDE(QString, DisplayString)
    /// Allocates the next global-action number on the first read while unset.
    QIV_PROPERTY_SHOWN_OVERRIDE(qint32, ID)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, Description, "DisplayString")
    QIV_PROPERTY_OVERRIDE(qint32, ActionID, "OwnedAction")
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
};

} // namespace ConfigurationObjects
