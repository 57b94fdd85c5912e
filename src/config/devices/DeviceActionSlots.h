#pragma once
// The device side of the configured actions: which slots a device of a type always has (the
// push-to-talk bar, the station buttons, the accessory-port keys, an ON and an OFF action per logic
// input), how they are made, and the effective actions: a device's own actions merged with those of
// the default device of its type, which every device of the type inherits.
//
// The actions live in the root's action list; a device finds its own there by their DeviceID (the
// default devices by their InputType), which the root answers from its action index.
//
// The device holds one DeviceActionSlots: the component keeps the device's action list and its
// effective actions, and reads the device only through its interface (its type, ID, ports and
// logic slots), so it never needs the device's class.
//
// UI thread only. The one-time trim of the action list takes no lock: its flag guards re-entry.

#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "config/Forward.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace GUI {
class QivViewModelBase;
}

namespace ConfigurationObjects {
class MorvAction;
namespace Interfaces {
class IActionOwner;
}
} // namespace ConfigurationObjects

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
class IDeviceActionSlotsHost;
} // namespace Interfaces

/// What inheriting a default device's actions takes, worked out once for the list as it stands
/// (DeviceActionSlots.cpp); held by the default device.
struct InheritancePlan;
/// Effective actions built and not yet read, as what they are made of (DeviceActionSlots.cpp).
struct DeferredEffectiveActions;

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
    using ActionView = GUI::ReadOnlyObservableList<ActionPtr>;

    /// The slots of `host`, the device that holds the component and outlives it: read as a device,
    /// announced on as a configuration object, and named as the owner of the slot actions it makes.
    template <class Host>
    explicit DeviceActionSlots(Host& host) : DeviceActionSlots(host, host, host, host)
    {
    }
    DeviceActionSlots(GUI::QivViewModelBase& object, Interfaces::IDevice& device, ConfigurationObjects::Interfaces::IActionOwner& owner,
                      Interfaces::IDeviceActionSlotsHost& host);
    ~DeviceActionSlots();
    DeviceActionSlots(const DeviceActionSlots&) = delete;
    DeviceActionSlots& operator=(const DeviceActionSlots&) = delete;

    // ---- The rules of a type ----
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

    static bool RefreshActionList();
    static void SetRefreshActionList(bool value);
    /// Holds the refresh off on this thread until the matching ResumeRefresh, which then turns the
    /// switch on (ActionRefreshPause).
    static void PauseRefresh();
    static void ResumeRefresh();

    // ---- The device's actions ----
    /// The device's actions in the order of the root's list, made current first.
    const ActionView& Actions();
    /// The list as it stands, without making it current.
    const QList<ActionPtr>& StoredActions() const { return m_actions.items(); }
    void BuildActionSlots();
    void BuildActionList();
    void BuildEffectiveActions();
    /// Brought up to date first.
    QList<ActionPtr> EffectiveActions();
    void SetEffectiveActions(const QList<ActionPtr>& value);
    void AddAction(const ActionPtr& action);
    void RemoveAction(const ActionPtr& action);
    bool HasLogicIdAndState(qint32 logicId, Types::LogicStates state);
    QString ActionString();
    /// The next BuildActionSlots builds again.
    void ResetActionStatus() { m_builtActionSlots = false; }
    bool SlotsBuilt() const { return m_builtActionSlots; }

private:
    void refreshActions();
    /// Removes the last actions of a button station while it holds more than its keys, each one
    /// reported.
    void trimToStationKeys();
    void watchEffectiveActions();
    /// What the list tells its watcher: the action text is announced on the UI thread after the
    /// change, not inside it.
    void announceActionStringLater();
    /// Makes the list of effective actions that a build left as what they are made of, if one did.
    void makeDeferredEffectiveActions();
    /// Keeps one watch on the type of each action of the device's own list.
    void watchOwnActions();
    void watchType(const ActionPtr& action);
    /// An own action changed its type: the device hears of it, and so does every device that
    /// inherits from it.
    void ownActionTypeChanged();
    /// Lists the device with the default device it now inherits from (and off the one before).
    void inheritFrom(DeviceActionSlots* defaults);
    /// Of a default device whose action list changed: the devices that inherit from it hear of it
    /// once the current turn of the event loop is over, once however often the list changed in it
    /// (a load changes it once per action and reads every station meanwhile).
    void tellInheritorsLater();
    /// Tells each inheritor whose effective actions were built from an older list.
    void tellInheritors();
    ActionPtr newSlot();
    /// The default device of the device's type, as its component; none for a default device itself.
    DeviceActionSlots* defaultSlots();
    /// The plan for inheriting `inherited`, this default device's actions: the one it holds while
    /// the actions still carry the codes and types it was made for, else a new one.
    const std::shared_ptr<const InheritancePlan>& inheritancePlan(const QList<ActionPtr>& inherited, bool stationM33);

    GUI::QivViewModelBase& m_object;
    Interfaces::IDevice& m_device;
    ConfigurationObjects::Interfaces::IActionOwner& m_owner;
    Interfaces::IDeviceActionSlotsHost& m_host;
    GUI::ObservableList<ActionPtr> m_actions;
    GUI::ObservableList<ActionPtr> m_effectiveActions;
    /// Set while the list is empty and holds no more than the effective actions it stands for
    /// (read through makeDeferredEffectiveActions before the list is).
    std::unique_ptr<const DeferredEffectiveActions> m_deferredEffective;
    bool m_makingDeferred = false;
    ActionView m_actionsView{m_actions};
    bool m_builtActionSlots = false;
    bool m_builtActions = false;
    /// Of a default device: how its actions are inherited, kept while they stay as they were.
    std::shared_ptr<const InheritancePlan> m_inheritancePlan;
    /// The load's rebuild pass in which the plan was last checked against the list, and the
    /// count of the list's changes then.
    quint64 m_planCheckedInPass = 0;
    quint64 m_planCheckedGeneration = 0;
    /// The watches on the type of the actions of the own list. An inherited action is watched once,
    /// by its default device, which tells the devices that inherit it: a site's stations would
    /// otherwise each watch every action of their default device.
    QHash<const MorvAction*, QMetaObject::Connection> m_typeWatches;
    /// Of a default device: the devices that inherit its actions.
    QList<QPointer<GUI::QivViewModelBase>> m_inheritors;
    /// The default device this one is listed with.
    QPointer<GUI::QivViewModelBase> m_inheritsFrom;
    /// Counts the changes of the own action list (what inheritors compare with).
    quint64 m_actionsGeneration = 0;
    /// The count of the default device's changes the effective actions were last built from.
    quint64 m_inheritedGeneration = 0;
    bool m_inheritorsToldLater = false;
};

} // namespace ConfigurationObjects::Devices
