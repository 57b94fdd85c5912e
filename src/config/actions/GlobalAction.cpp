/*
 * Refers to its one action by ID alone and looks the object up in the root's list whenever it is
 * needed, so an action that leaves that list simply stops resolving. Construction creates an
 * action, hands it to the root and records its ID; setting, adding or removing an action later
 * changes only that ID. The number of the global action itself is requested from the root on the
 * first read.
 */
#include "config/actions/GlobalAction.h"

#include "config/actions/MorvAction.h"
#include "config/actions/ObjectValidation.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects {

namespace {

const GUI::DataAnnotations::AnnotationRegistration<GlobalAction> annotations{GUI::DataAnnotations::AnnotationTable{
    {GlobalAction::IDProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("ID")}},
    {GlobalAction::DescriptionProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Description")}},
    {GlobalAction::ActionIDProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {GlobalAction::OwnedActionProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
}};

} // namespace

const GUI::RecordBinding<GlobalAction, Model::GlobalAction> GlobalAction::recordBinding{
    GUI::Bind(ActionIDProperty, &Model::GlobalAction::ActionID),
    GUI::Bind(IDProperty, &Model::GlobalAction::ID),
    GUI::Bind(DescriptionProperty, &Model::GlobalAction::Description),
};

GlobalAction::GlobalAction(IMorv* system) : m_parentSystem(system)
{
    BuildActionSlots();
}

qint32 GlobalAction::ID()
{
    if (m_ID == 0) {
        // -1 while the root scans keeps this global action from allocating twice.
        m_ID = -1;
        // Without a root the number returns to 0, so a later read asks again.
        m_ID = m_parentSystem ? m_parentSystem->NextGlobalActionID() : 0;
    }
    return m_ID;
}

GlobalAction::ActionPtr GlobalAction::OwnedAction()
{
    if (!m_parentSystem || m_ActionID == 0)
        return nullptr;
    for (const auto& action : m_parentSystem->ActionList()) {
        if (action && action->ID() == m_ActionID)
            return action;
    }
    return nullptr;
}

void GlobalAction::SetOwnedAction(const ActionPtr& action)
{
    // Choosing the action already in effect keeps the ID, even one that matches no action (a
    // copy of the global action writes this property after the ID).
    if (action == OwnedAction())
        return;
    SetActionID(action ? action->ID() : 0);
}

const GUI::ReadOnlyObservableList<GlobalAction::ActionPtr>& GlobalAction::Actions()
{
    QList<ActionPtr> resolved;
    if (auto owned = OwnedAction())
        resolved.append(owned);
    if (resolved != m_actions.items())
        m_actions.Reset(std::move(resolved));
    return m_actionsView;
}

void GlobalAction::BuildActionSlots()
{
    // Does nothing while the current ID resolves, so repeated calls do not pile up actions in the
    // root.
    if (OwnedAction() || !m_parentSystem)
        return;
    auto action = std::make_shared<MorvAction>(m_parentSystem, this);
    // The root receives the action before the ID is set, so whoever reacts to the new ID can
    // already resolve it.
    if (auto* root = dynamic_cast<Interfaces::IActionOwner*>(m_parentSystem))
        root->AddAction(action);
    SetActionID(action->ID());
}

void GlobalAction::AddAction(const ActionPtr& action)
{
    // Replaces the current choice. The action must already be in the root's list, or OwnedAction()
    // finds nothing.
    if (action)
        SetActionID(action->ID());
}

void GlobalAction::RemoveAction(const ActionPtr& action)
{
    // An action other than the current one is ignored; the root's list is not touched.
    if (action && action->ID() == m_ActionID)
        SetActionID(0);
}

QString GlobalAction::DisplayString()
{
    return IsBlank(m_Description) ? QStringLiteral("GA - Unnamed") : QStringLiteral("GA - ") + *m_Description;
}

void GlobalAction::ParseModel(const Model::GlobalAction& m) { recordBinding.Parse(*this, m); }

void GlobalAction::ApplyToModel(Model::GlobalAction& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_GlobalAction.cpp"
