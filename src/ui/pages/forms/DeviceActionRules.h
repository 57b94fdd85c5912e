#pragma once
// What the device actions form decides before it touches anything: the order of a device's
// actions, which command an Add, Edit or Remove becomes for a device, and what a choice in the
// override dialog does. Plain functions, so that each decision is one table.

#include "config/Forward.h"

#include <QList>

#include <memory>

namespace Views::Common {

class DeviceActionRules {
public:
    DeviceActionRules() = delete;
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    /// A logic device's actions by logic input ascending, then On before Off, unset state last;
    /// any other device's by entry code ascending, unset first. Equal keys keep their order.
    static QList<ActionPtr> OrderDeviceActions(QList<ActionPtr> actions, bool isLogicDevice);

    enum class Command { Add, Edit, Remove };
    enum class Choice { Nothing, OverrideChoice, AddDefaultAction, AddDeviceAction, EditAction, DeleteAction };
    /// What the device's flags (a digital paging station, one whose kind has device actions, one
    /// with action slots) and whether an action is selected (with a context) make of a command.
    struct DeviceFlags {
        bool IsDigitalMicStation = false;
        bool HasDeviceActions = false;
        bool HasActionSlots = false;
    };
    static Choice DeviceActionChoice(DeviceFlags device, bool hasSelection, Command command);

    /// The override dialog's two answers and two modes, and what each pair does.
    enum class SelectedType { Specific = 0, Default = 1 };
    enum class ActionMode { AddEdit = 0, Delete = 1 };
    enum class Outcome { EditSelected, MarkSelectedUnused, EditOverridden, MarkOverriddenUnused };
    static Outcome OverrideOutcome(SelectedType type, ActionMode mode);
};

} // namespace Views::Common
