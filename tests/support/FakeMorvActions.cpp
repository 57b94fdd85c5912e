// The allocators of the test root that look into its actions.
#include "support/FakeMorv.h"

#include "config/actions/MorvAction.h"

#include <QSet>

namespace TestSupport {

namespace {

QSet<qint32> usedEntryCodes(const GUI::ObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& actions)
{
    QSet<qint32> used;
    for (const auto& action : actions) {
        if (const auto code = action->EntryCode())
            used.insert(*code);
    }
    return used;
}

} // namespace

qint32 FakeMorv::NextActionID()
{
    QSet<qint32> used;
    for (const auto& action : ActionStore)
        used.insert(action->ID());
    for (qint32 candidate = 1; candidate > 0; ++candidate) {
        if (!used.contains(candidate))
            return candidate;
    }
    return 0;
}

qint32 FakeMorv::NextEntryCode()
{
    const auto used = usedEntryCodes(ActionStore);
    for (const auto& range : EntryCodeRanges()) {
        for (qint32 code = range.EntryCodeStart(); code <= range.EntryCodeEnd(); ++code) {
            if (!used.contains(code))
                return code;
        }
    }
    return 1;
}

qint32 FakeMorv::NextPromptEntryCode()
{
    const auto used = usedEntryCodes(ActionStore);
    for (qint32 code = 1701; code <= 1800; ++code) {
        if (!used.contains(code))
            return code;
    }
    return 0;
}

namespace {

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

void FakeMorv::AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action)
{
    // The index answers without walking the list (loads add thousands of actions).
    if (action && !m_actionIndex.Contains(action.get()))
        ActionStore.Append(action);
}

void FakeMorv::RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action)
{
    if (ActionStore.Remove(action))
        AddDeletedObject(action);
}

} // namespace TestSupport
