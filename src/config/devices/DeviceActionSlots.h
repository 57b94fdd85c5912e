#pragma once
// The device side of the configured actions: which slots a device of a type always has (the
// push-to-talk bar, the station buttons, the accessory-port keys, an ON and an OFF action per logic
// input), how they are made, and the effective actions: a device's own actions merged with those of
// the default device of its type, which every device of the type inherits.
//
// The actions live in the root's action list; a device finds its own there by their DeviceID (the
// default devices by their InputType), which the root answers from its action index.
//
// UI thread only. The one-time trim of the action list takes no lock: its flag guards re-entry.

#include "config/Forward.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class Device;

/// What inheriting a default device's actions takes, worked out once for the list as it stands
/// (DeviceActionSlots.cpp); held by the default device.
struct InheritancePlan;

/// What the slot layout of a type holds.
struct ActionSlotLayout {
    /// Push-to-talk, entry code 0.
    bool PushToTalk = false;
    /// Buttons 1 to 4, entry codes 1 to 4; the action list is then cut to five.
    bool Buttons = false;
    /// The four keys of each accessory port of kind Pallo.
    bool AccessoryKeys = false;
};

class DeviceActionSlots {
public:
    using ActionPtr = std::shared_ptr<MorvAction>;

    DeviceActionSlots() = delete;

    static ActionSlotLayout LayoutOf(std::optional<Types::DeviceTypes> type);
    /// The first and last logic ID of the slots of a device with `inputs` logic inputs.
    static std::pair<qint32, qint32> LogicIdRange(std::optional<Types::DeviceTypes> type, qint32 inputs);
    /// The amount a logic input's number is shifted by to give its slots' logic ID.
    static qint32 LogicIdOffset(std::optional<Types::DeviceTypes> type, qint32 inputs);
    /// Whether logic input `slot` of the type can be supervised.
    static bool LogicSlotSupervised(std::optional<Types::DeviceTypes> type, qint32 slot);
    static bool HasDeviceActions(std::optional<Types::DeviceTypes> type);
    /// The types that take station-button or push-to-talk slots (logic devices take logic slots).
    static bool HasStationSlots(std::optional<Types::DeviceTypes> type);

    /// The device's actions in the order of the root's list, made current in the device's list.
    static void RefreshActions(Device& device);
    static void BuildActionSlots(Device& device);
    static void BuildActionList(Device& device);
    static void BuildEffectiveActions(Device& device);
    static void AddAction(Device& device, const ActionPtr& action);
    static void RemoveAction(Device& device, const ActionPtr& action);
    static bool HasLogicIdAndState(Device& device, qint32 logicId, Types::LogicStates state);
    static QString ActionString(Device& device);
    /// Brings the logic inputs into the shape the type requires.
    static void FitLogicInputs(Device& device);
    /// Gives an intercom group its four button actions while it has none.
    static void FitButtonActions(Device& device);

    static bool RefreshActionList();
    static void SetRefreshActionList(bool value);

private:
    static ActionPtr newSlot(Device& device);
    static std::shared_ptr<Device> defaultDeviceOf(Device& device);
    /// The plan for inheriting `inherited`, the actions of `defaults`: the one it holds while the
    /// actions still carry the codes and types it was made for, else a new one.
    static const InheritancePlan& inheritancePlan(Device& defaults, const QList<ActionPtr>& inherited, bool stationM33);
};

} // namespace ConfigurationObjects::Devices
