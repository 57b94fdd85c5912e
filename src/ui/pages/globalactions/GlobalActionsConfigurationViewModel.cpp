/*
 * Keeps no selection of its own: the root holds it, and this model caches one view model for it.
 * Adding, removing and choosing in the page all go through SetCurrentlySelectedAction, which
 * commits open edits, changes the root, raises the notices and replaces the view model, in that
 * order. Without a context or a root, reads give null and changes do nothing.
 */
#include "ui/pages/globalactions/GlobalActionsConfigurationViewModel.h"

#include "config/actions/GlobalAction.h"
#include "config/actions/MorvAction.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IMorvContext.h"
#include "ui/pages/globalactions/GlobalActionViewModel.h"

#include <algorithm>

namespace ViewModels::Configuration {

// A click cannot await, so the remove command starts the task and lets it go. Its condition is a
// selection, which is why SetCurrentlySelectedAction raises CanExecuteChanged.
GlobalActionsConfigurationViewModel::GlobalActionsConfigurationViewModel(Repositories::IMorvContext* context)
    : m_context(context), m_addCommand([this] { AddGlobalAction(); }),
      m_removeCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(RemoveGlobalActionAsync()); },
                      [this] { return CurrentlySelectedAction() != nullptr; })
{
}

GlobalActionsConfigurationViewModel::~GlobalActionsConfigurationViewModel() = default;

// The context is not owned; once it is destroyed the QPointer reads null and so does the root.
std::shared_ptr<ConfigurationObjects::Morv> GlobalActionsConfigurationViewModel::Root() const
{
    return m_context ? m_context->ConfigSystem() : nullptr;
}

GlobalActionsConfigurationViewModel::GlobalActionPtr GlobalActionsConfigurationViewModel::CurrentlySelectedAction() const
{
    const auto root = Root();
    return root ? root->CurrentlySelectedGlobalAction() : nullptr;
}

void GlobalActionsConfigurationViewModel::SetCurrentlySelectedAction(const GlobalActionPtr& value)
{
    const auto root = Root();
    if (!root)
        return;
    // The old selection's pending edits are committed first.
    if (const auto old = root->CurrentlySelectedGlobalAction())
        old->EndEdit();
    // The input rows keep pending edits of their own, so they are ended while the old view model
    // is still here; setViewModel lets go of it below.
    if (m_viewModel)
        m_viewModel->EndInputEdits();
    root->SetCurrentlySelectedGlobalAction(value);
    TrackPropertyChanged(false, QStringLiteral("CurrentlySelectedAction"));
    m_removeCommand.RaiseCanExecuteChanged();
    // A null value, or one that is not a GlobalAction, leaves the page with no view model. An
    // equal value is not filtered out: it gets a fresh one.
    auto action = std::dynamic_pointer_cast<ConfigurationObjects::GlobalAction>(value);
    setViewModel(action ? std::make_shared<GlobalActionViewModel>(m_context.data(), action) : nullptr);
}

// Fills the cache without a notice, so a listener can read it from inside its handler without
// being called again.
std::shared_ptr<GlobalActionViewModel> GlobalActionsConfigurationViewModel::CurrentlySelectedActionViewModel()
{
    if (!m_viewModel)
        if (auto action = std::dynamic_pointer_cast<ConfigurationObjects::GlobalAction>(CurrentlySelectedAction()))
            m_viewModel = std::make_shared<GlobalActionViewModel>(m_context.data(), action);
    return m_viewModel;
}

void GlobalActionsConfigurationViewModel::setViewModel(std::shared_ptr<GlobalActionViewModel> value)
{
    m_viewModel = std::move(value);
    // Raised after the store, because listeners read the new view model back at once.
    TrackPropertyChanged(false, QStringLiteral("CurrentlySelectedActionViewModel"));
}

void GlobalActionsConfigurationViewModel::AddGlobalAction()
{
    const auto root = Root();
    if (!root || root->EnterpriseControlled())
        return;
    auto action = std::make_shared<ConfigurationObjects::GlobalAction>(root.get());
    // The slots exist before the root lists the action and before the selection builds a view
    // model over it.
    action->BuildActionSlots();
    root->AddGlobalAction(action);
    SetCurrentlySelectedAction(action);
}

QCoro::Task<> GlobalActionsConfigurationViewModel::RemoveGlobalActionAsync()
{
    // The page may close while the question is open: self then reads null, while root and selected
    // are held by the coroutine.
    const QPointer<GlobalActionsConfigurationViewModel> self(this);
    const auto root = Root();
    const auto selected = CurrentlySelectedAction();
    if (!root || root->EnterpriseControlled() || !selected || !root->GlobalActions().contains(selected))
        co_return;
    QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(selected->DisplayString());
    const bool yes = co_await std::move(asked);
    // Everything that could have changed during the question is checked again before the
    // configuration is touched.
    if (!yes || !self || !root->GlobalActions().contains(selected))
        co_return;
    // Taken before the removal, to select the neighbour afterwards. Removing index 2 of 3 leaves 2
    // entries, and min(2, 1) selects the new last one; removing index 0 selects the entry that
    // moves up.
    const qsizetype index = root->GlobalActions().indexOf(selected);
    const auto action = std::dynamic_pointer_cast<ConfigurationObjects::GlobalAction>(selected);
    if (action && action->OwnedAction())
        action->OwnedAction()->SetType(Types::ActionTypes::Unused);
    const qint32 id = selected->ID();
    // Other actions refer to a global action by its ID, so the whole list is searched. The type is
    // tested too: an equal GlobalActionID on an action of another type is left alone.
    for (const auto& each : root->ActionList().items())
        if (each && (each->Type() == Types::ActionTypes::ActivateGlobalActionZones
                     || each->Type() == Types::ActionTypes::DeactivateGlobalActionZones)
            && each->GlobalActionID() == id)
            each->SetType(Types::ActionTypes::Unused);
    root->RemoveGlobalAction(selected);
    const auto& remaining = root->GlobalActions();
    self->SetCurrentlySelectedAction(remaining.isEmpty() ? nullptr : remaining.at(std::min(index, remaining.size() - 1)));
}

} // namespace ViewModels::Configuration

#include "moc_GlobalActionsConfigurationViewModel.cpp"
