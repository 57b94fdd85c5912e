/*
 * Holds stateless rules for a device's action list: the order of its rows, what an add, edit or
 * remove command leads to, and which action an override decision affects. Each function works only
 * on its arguments and returns a value, leaving the work itself to the caller.
 */
#include "ui/pages/forms/DeviceActionRules.h"

#include "config/actions/MorvAction.h"

#include <algorithm>
#include <optional>

namespace Views::Common {

namespace {

/// Ascending with an unset value before every set one.
template <class T>
int compareUnsetFirst(const std::optional<T>& a, const std::optional<T>& b)
{
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    return *a < *b ? -1 : 1;
}

} // namespace

// The list is taken by value, so the caller's own order stays as it was. Entries must not be null,
// and rows with equal keys keep their given order.
QList<DeviceActionRules::ActionPtr> DeviceActionRules::OrderDeviceActions(QList<ActionPtr> actions, bool isLogicDevice)
{
    if (isLogicDevice) {
        // Rows (2, On), (1, Off), (unset, On), (1, On) come out as (unset, On), (1, On), (1, Off),
        // (2, On).
        std::stable_sort(actions.begin(), actions.end(), [](const ActionPtr& a, const ActionPtr& b) {
            if (const int byInput = compareUnsetFirst(a->LogicID(), b->LogicID()))
                return byInput < 0;
            // Descending: On, then Off, then unset.
            const auto stateA = a->LogicState();
            const auto stateB = b->LogicState();
            // Swapping the arguments reverses the whole order, which also moves the unset state
            // from first to last.
            return compareUnsetFirst(stateB, stateA) < 0;
        });
    } else {
        std::stable_sort(actions.begin(), actions.end(),
                         [](const ActionPtr& a, const ActionPtr& b) { return compareUnsetFirst(a->EntryCode(), b->EntryCode()) < 0; });
    }
    return actions;
}

DeviceActionRules::Choice DeviceActionRules::DeviceActionChoice(DeviceFlags device, bool hasSelection, Command command)
{
    const bool overrides = device.IsDigitalMicStation && device.HasDeviceActions;
    switch (command) {
    case Command::Add:
        if (hasSelection) {
            if (overrides)
                return Choice::OverrideChoice;
            if (device.IsDigitalMicStation)
                return Choice::AddDefaultAction;
            return device.HasDeviceActions ? Choice::AddDeviceAction : Choice::Nothing;
        }
        // Without a selection, a device with action slots gets nothing added. With a selection the
        // slots are not looked at.
        if (device.HasActionSlots)
            return Choice::Nothing;
        // Tested before the microphone station, so a station with its own actions adds one
        // directly, without an override choice.
        if (device.HasDeviceActions)
            return Choice::AddDeviceAction;
        return device.IsDigitalMicStation ? Choice::AddDefaultAction : Choice::Nothing;
    case Command::Edit:
        if (!hasSelection)
            return Choice::Nothing;
        return overrides ? Choice::OverrideChoice : Choice::EditAction;
    case Command::Remove:
        if (!hasSelection)
            return Choice::Nothing;
        return overrides ? Choice::OverrideChoice : Choice::DeleteAction;
    }
    return Choice::Nothing;
}

DeviceActionRules::Outcome DeviceActionRules::OverrideOutcome(SelectedType type, ActionMode mode)
{
    // Any type other than Specific falls through to the overridden action.
    if (type == SelectedType::Specific)
        return mode == ActionMode::AddEdit ? Outcome::EditSelected : Outcome::MarkSelectedUnused;
    return mode == ActionMode::AddEdit ? Outcome::EditOverridden : Outcome::MarkOverriddenUnused;
}

} // namespace Views::Common
