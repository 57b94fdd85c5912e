// The dial-out actions of the test root.
#include "support/FakeMorv.h"

#include "config/actions/MorvAction.h"

namespace TestSupport {

namespace {

// Returns the first action in list order that matches both input type and code, or null if there
// is none. An action with code 114 on another input type is passed over. Entries are dereferenced,
// so the list must not hold null.
std::shared_ptr<ConfigurationObjects::MorvAction> telephoneAction(
    const GUI::ObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& actions, qint32 entryCode)
{
    for (const auto& action : actions) {
        if (action->InputType() == Types::DeviceTypes::TelephoneInterface && action->EntryCode() == entryCode)
            return action;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ConfigurationObjects::MorvAction> FakeMorv::DialOutIntercomAction() { return telephoneAction(ActionStore, 113); }
std::shared_ptr<ConfigurationObjects::MorvAction> FakeMorv::DialOutLiveAction() { return telephoneAction(ActionStore, 114); }
std::shared_ptr<ConfigurationObjects::MorvAction> FakeMorv::DialOutDelayedAction() { return telephoneAction(ActionStore, 115); }

// Null is ignored, and so is an action the index already contains, so adding one twice leaves one
// entry.
void FakeMorv::AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action)
{
    // The index answers without walking the list (loads add thousands of actions).
    if (action && !m_actionIndex.Contains(action.get()))
        ActionStore.Append(action);
}

// Only an action that was really in the store is recorded as deleted; removing it again records
// nothing.
void FakeMorv::RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action)
{
    if (ActionStore.Remove(action))
        AddDeletedObject(action);
}

} // namespace TestSupport
