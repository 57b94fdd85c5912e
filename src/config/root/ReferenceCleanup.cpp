#include "config/root/ReferenceCleanup.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/IBridgeDeviceOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IActionButton.h"
#include "config/stations/IIconPanel.h"
#include "config/stations/IPickerMicTemplatePage.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/ITouchMicTemplatePage.h"
#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "config/tools/slots/TakeSlotWrapper.h"
#include "core/CachedCast.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace ConfigurationObjects {

namespace {

using ActionPtr = std::shared_ptr<MorvAction>;
using ActionSet = QSet<const MorvAction*>;
using Devices::Interfaces::IDevice;
using Interfaces::IActionOwner;
using Types::DeviceTypes;

/// The default devices whose actions the touch-screen templates use.
constexpr std::array<DeviceTypes, 4> TouchStationTypes{DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                                                       DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};
/// The telephone interface's dial-out actions (intercom, live, delayed): kept with or without a menu.
constexpr std::array<qint32, 3> DialOutEntryCodes{113, 114, 115};

template <class Range, class Value>
bool holds(const Range& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// Whether `code` is the entry code of a button of any accessory port.
bool isPortCode(qint32 code)
{
    using namespace Devices::Interfaces;
    return holds(Pallo1EntryCodes, code) || holds(Pallo2EntryCodes, code) || holds(Pallo3EntryCodes, code);
}

/// The action's owner as `Owner`, cast by the owner's class rather than remembered by each action:
/// most actions of a site belong to devices, and that a device is no event a cast finds out only
/// after searching all of the device's classes.
template <class Owner>
Owner* parentAs(const MorvAction& action)
{
    return GUI::TypeCast<Owner>(action.Parent());
}

/// An action without an entry code counts as one whose code is not 0.
bool hasEntryCodeZero(MorvAction& action) { return action.EntryCode() == 0; }

class Steps {
public:
    explicit Steps(Morv& root) : m_root(root) {}

    using Step = void (Steps::*)();
    /// The steps in their order; what one finds for a later one is kept in the members.
    static constexpr std::array<Step, 8> Order()
    {
        return {&Steps::touchDefaults,        &Steps::telephoneAndStationDefaults, &Steps::removeOrphansAndUnfittedPorts,
                &Steps::clearGoneBridgeDevices, &Steps::actionsOfGoneCallers,      &Steps::missingZones,
                &Steps::actionsOfGoneDevices,   &Steps::missingTakesAndChimes};
    }

    void Run()
    {
        for (const Step step : Order())
            (this->*step)();
    }

private:
    void touchDefaults() // 1
    {
        m_touchActions = touchActionsInUse();
        removeUnusedTouchDefaults(m_touchActions);
    }

    void telephoneAndStationDefaults() // 2, 3
    {
        removeUnusedTelephoneDefaults();
        removeUnusedDefaults(defaultDevice(DeviceTypes::TouchStationM61), m_touchActions);
    }

    void actionsOfGoneCallers() // 6; the devices' wait for 9
    {
        m_gone = actionsOfGoneOwners();
        m_root.RemoveActions(m_gone.OfEvents);
        m_root.RemoveActions(m_gone.OfScheduledActions);
        m_root.RemoveActions(m_gone.OfGlobalActions);
    }

    void missingZones() // 7, 8
    {
        const QSet<qint32> zoneGroupIds = removeMissingZones();
        removeMissingPickerGroups(zoneGroupIds);
    }

    void actionsOfGoneDevices() { m_root.RemoveActions(m_gone.OfDevices); } // 9

    void missingTakesAndChimes() // 10-12
    {
        const QSet<qint32> chimeIds = removeMissingTakesAndChimes();
        clearMissingToneChangeChimes(chimeIds);
        clearMissingToneChimes(chimeIds);
    }

    QList<ActionPtr> actions() const { return m_root.ActionList().items(); }

    std::shared_ptr<IDevice> defaultDevice(DeviceTypes type) const
    {
        for (const auto& device : m_root.DefaultDeviceList()) {
            if (device && device->Type() == type)
                return device;
        }
        return nullptr;
    }

    /// Every action a button or an icon of any page of any touch-screen template runs.
    ActionSet touchActionsInUse()
    {
        ActionSet used;
        const auto templates = m_root.TouchMicTemplates().items();
        for (const auto& touchTemplate : templates) {
            if (!touchTemplate)
                continue;
            for (const auto& page : touchTemplate->Pages()) {
                if (!page)
                    continue;
                for (const auto& object : page->Objects()) {
                    if (auto* button = dynamic_cast<MicTemplates::IActionButton*>(object.get())) {
                        if (const auto action = button->ButtonAction())
                            used.insert(action.get());
                    }
                    if (auto* panel = dynamic_cast<MicTemplates::IIconPanel*>(object.get())) {
                        const auto icons = panel->Icons().items();
                        for (const auto& icon : icons) {
                            if (const auto action = icon ? icon->LiveAction() : nullptr)
                                used.insert(action.get());
                        }
                    }
                }
            }
        }
        return used;
    }

    /// A default device lists every action of its input type, also those another owner holds: a
    /// device of the site that the action names, an event, a scheduled or a global action. Those
    /// belong to their owner whatever their input type says, and are no unused defaults.
    bool isDefaultsOwn(const MorvAction& action, const IActionOwner* defaultDevice) const
    {
        const IActionOwner* parent = action.Parent();
        return parent == defaultDevice || parent == static_cast<const IActionOwner*>(&m_root);
    }

    /// Removes, through the default device, each of its own actions with an entry code other than 0
    /// that no template uses.
    void removeUnusedDefaults(const std::shared_ptr<IDevice>& device, const ActionSet& used)
    {
        auto* owner = dynamic_cast<IActionOwner*>(device.get());
        if (!owner)
            return;
        const QList<ActionPtr> own = owner->Actions().items();
        for (const auto& action : own) {
            if (action && isDefaultsOwn(*action, owner) && !hasEntryCodeZero(*action) && !used.contains(action.get()))
                owner->RemoveAction(action);
        }
    }

    void removeUnusedTouchDefaults(const ActionSet& used)
    {
        for (const auto& device : m_root.DefaultDeviceList()) {
            const auto type = device ? device->Type() : std::nullopt;
            if (type && holds(TouchStationTypes, *type))
                removeUnusedDefaults(device, used);
        }
    }

    /// Every action a node of any telephone menu starts, at any depth of the menu.
    ActionSet telephoneActionsInUse()
    {
        // A node's action is the first action of the list with the node's action ID. Every action
        // is asked for its ID, also once all are found: the first read numbers an unnumbered one.
        QSet<qint32> wanted = MorvNumbering::TelephoneMenuActionIDs(m_root);
        ActionSet used;
        for (const auto& action : actions()) {
            if (action && wanted.remove(action->ID()))
                used.insert(action.get());
        }
        return used;
    }

    void removeUnusedTelephoneDefaults()
    {
        auto* owner = dynamic_cast<IActionOwner*>(defaultDevice(DeviceTypes::TelephoneInterface).get());
        if (!owner)
            return;
        const ActionSet used = telephoneActionsInUse();
        const QList<ActionPtr> own = owner->Actions().items();
        for (const auto& action : own) {
            if (!action || !isDefaultsOwn(*action, owner))
                continue;
            const auto code = action->EntryCode();
            if (!(code && holds(DialOutEntryCodes, *code)) && !used.contains(action.get()))
                owner->RemoveAction(action);
        }
    }

    /// A station and the entry codes of its accessory ports that are not fitted, port by port.
    using PortCodes = const std::array<qint32, 4>*;
    struct UnfittedPorts {
        qint32 StationId = 0;
        std::array<PortCodes, 3> Ports{};
        qsizetype Count = 0;
    };

    /// The stations with a port that is not fitted, in the order of the device list.
    std::vector<UnfittedPorts> unfittedPorts() const
    {
        std::vector<UnfittedPorts> stations;
        const auto devices = m_root.DeviceList().items();
        stations.reserve(std::size_t(devices.size()));
        for (const auto& device : devices) {
            if (!device || device->Type() != DeviceTypes::StationM33)
                continue;
            const std::array<std::pair<std::optional<Types::PalloType>, PortCodes>, 3> ports{{
                {device->PalloType1(), &Devices::Interfaces::Pallo1EntryCodes},
                {device->PalloType2(), &Devices::Interfaces::Pallo2EntryCodes},
                {device->PalloType3(), &Devices::Interfaces::Pallo3EntryCodes},
            }};
            UnfittedPorts unfitted{.StationId = device->ID()};
            for (const auto& [kind, codes] : ports) {
                if (kind != Types::PalloType::Pallo)
                    unfitted.Ports[unfitted.Count++] = codes;
            }
            if (unfitted.Count > 0)
                stations.push_back(unfitted);
        }
        return stations;
    }

    void removeOrphansAndUnfittedPorts()
    {
        const auto stations = unfittedPorts();
        QSet<qint32> stationIds;
        stationIds.reserve(qsizetype(stations.size()));
        for (const auto& station : stations)
            stationIds.insert(station.StationId);
        // One walk: the orphans in list order, and those stations' actions with a port's entry
        // code, so that each station looks only at its own.
        auto* rootOwner = static_cast<IActionOwner*>(&m_root);
        QList<ActionPtr> doomed;
        QHash<qint32, QList<ActionPtr>> byDevice;
        for (const auto& action : actions()) {
            if (!action)
                continue;
            if (!action->Parent() || (action->Parent() == rootOwner && !action->InputType()))
                doomed.append(action);
            const auto id = action->DeviceID();
            if (id && stationIds.contains(*id) && isPortCode(action->EntryCode().value_or(0)))
                byDevice[*id].append(action);
        }
        for (const auto& station : stations) {
            const QList<ActionPtr> own = byDevice.value(station.StationId);
            for (qsizetype port = 0; port < station.Count; ++port) {
                const PortCodes codes = station.Ports[port];
                for (const auto& action : own) {
                    if (holds(*codes, action->EntryCode().value_or(0)))
                        doomed.append(action);
                }
            }
        }
        m_root.RemoveActions(doomed);
    }

    void clearGoneBridgeDevices()
    {
        const auto controllers = m_root.ControllerList().items();
        for (const auto& controller : controllers) {
            auto* owner = dynamic_cast<Controllers::IBridgeDeviceOwner*>(controller.get());
            if (owner && owner->BridgeDeviceID() && !owner->BridgeDevice())
                owner->SetBridgeDeviceID(std::nullopt);
        }
    }

    /// The actions of owners that are gone, for steps 6 and 9, found in one walk over the actions:
    /// none of steps 6 to 8 changes an action's owner or a list of owners.
    struct GoneOwners {
        QList<ActionPtr> OfEvents;
        QList<ActionPtr> OfScheduledActions;
        QList<ActionPtr> OfGlobalActions;
        QList<ActionPtr> OfDevices;
    };

    template <class Owner, class List>
    static QSet<const Owner*> listed(const List& owners)
    {
        QSet<const Owner*> present;
        for (const auto& owner : owners)
            present.insert(owner.get());
        return present;
    }

    /// An action goes with the first of those steps that finds its owner gone (an event, a
    /// scheduled action, a global action or a device that is no longer listed), as if each step
    /// walked the actions the one before left.
    GoneOwners actionsOfGoneOwners()
    {
        const auto events = listed<Interfaces::IEvent>(m_root.EventList());
        const auto scheduled = listed<Interfaces::IScheduledAction>(m_root.ScheduledActions());
        const auto global = listed<Interfaces::IGlobalAction>(m_root.GlobalActions());
        const auto devices = listed<IDevice>(m_root.DeviceList());
        const auto isGone = [](const auto* owner, const auto& present) { return owner && !present.contains(owner); };
        GoneOwners gone;
        for (const auto& action : actions()) {
            if (!action)
                continue;
            if (isGone(parentAs<Interfaces::IEvent>(*action), events)) {
                gone.OfEvents.append(action);
            } else if (isGone(parentAs<Interfaces::IScheduledAction>(*action), scheduled)) {
                gone.OfScheduledActions.append(action);
            } else if (isGone(parentAs<Interfaces::IGlobalAction>(*action), global)) {
                gone.OfGlobalActions.append(action);
            } else if (auto* device = action->ParentAs<IDevice>();
                       device && !device->IsDefault() && !devices.contains(device)) {
                gone.OfDevices.append(action);
            }
        }
        return gone;
    }

    /// Step 7; answers the zone-group IDs for step 8.
    QSet<qint32> removeMissingZones()
    {
        QSet<qint32> zones;
        const auto devices = m_root.DeviceList().items();
        for (const auto& device : devices) {
            if (auto* owner = device ? device->AsZoneOwner() : nullptr) {
                for (const auto& zone : owner->Zones()) {
                    if (zone)
                        zones.insert(zone->ZoneNumber());
                }
            }
        }
        const auto groups = m_root.ZoneGroups().items();
        QSet<qint32> groupIds;
        for (const auto& group : groups) {
            if (group)
                groupIds.insert(group->ID());
        }
        for (const auto& action : actions()) {
            if (!action)
                continue;
            const QList<qint32> numbers = action->ZoneNumbers().items();
            for (const qint32 number : numbers) {
                if (!zones.contains(number))
                    action->RemoveZone(number);
            }
        }
        for (const auto& group : groups) {
            if (!group)
                continue;
            const QList<qint32> numbers = group->ZoneNumbers().items();
            for (const qint32 number : numbers) {
                if (!zones.contains(number))
                    group->RemoveZone(number);
            }
        }
        return groupIds;
    }

    void removeMissingPickerGroups(const QSet<qint32>& groupIds)
    {
        const auto templates = m_root.TouchMicTemplates().items();
        for (const auto& touchTemplate : templates) {
            if (!touchTemplate)
                continue;
            for (const auto& page : touchTemplate->Pages()) {
                if (!dynamic_cast<MicTemplates::IPickerMicTemplatePage*>(page.get()))
                    continue;
                for (const auto& object : page->Objects()) {
                    auto* picker = dynamic_cast<MicTemplates::Touch::ZoneGroupPicker*>(object.get());
                    if (!picker)
                        continue;
                    const QList<quint16> ids = picker->ObjectIDs().items();
                    for (const quint16 id : ids) {
                        if (!groupIds.contains(id))
                            picker->RemoveObjectId(id);
                    }
                }
            }
        }
    }

    /// Step 10; answers the chime IDs for steps 11 and 12.
    QSet<qint32> removeMissingTakesAndChimes()
    {
        QSet<qint32> takeIds;
        for (const auto& take : m_root.Takes().items()) {
            if (take)
                takeIds.insert(take->ID());
        }
        QSet<qint32> chimeIds;
        for (const auto& chime : m_root.Chimes().items()) {
            if (chime)
                chimeIds.insert(chime->ID());
        }
        for (const auto& action : actions()) {
            if (!action)
                continue;
            // A custom list also names languages, which are no takes.
            if (action->Type() != Types::ActionTypes::PrerecordedCustom) {
                const QList<qint32> ids = action->TakeIDs().items();
                for (const qint32 id : ids) {
                    if (!takeIds.contains(id))
                        action->RemoveTake(id);
                }
            }
            if (const auto& slot = action->ChimeSlot(); slot && !chimeIds.contains(slot->ItemID()))
                slot->SetItemID(0);
        }
        return chimeIds;
    }

    void clearMissingToneChangeChimes(const QSet<qint32>& chimeIds)
    {
        const auto days = m_root.ToneScheduleDays().items();
        for (const auto& day : days) {
            if (!day)
                continue;
            clearMissingChimesOfTones(dynamic_cast<ToneSchedules::Interfaces::IToneOwner*>(day.get()), chimeIds);
            const auto dayTemplates = day->DayTemplates().items();
            for (const auto& dayTemplate : dayTemplates) {
                if (!dayTemplate)
                    continue;
                clearGoneChimes(dayTemplate->ToneChanges().items(), chimeIds);
            }
        }
    }

    /// Step 12, and the ad-hoc tones of every day with step 11: a day's own tones are sent with
    /// its changes, so a gone chime there dangles the same way.
    void clearMissingToneChimes(const QSet<qint32>& chimeIds)
    {
        const auto templates = m_root.ToneScheduleTemplates().items();
        for (const auto& toneTemplate : templates)
            clearMissingChimesOfTones(dynamic_cast<ToneSchedules::Interfaces::IToneOwner*>(toneTemplate.get()), chimeIds);
    }

    static void clearMissingChimesOfTones(ToneSchedules::Interfaces::IToneOwner* owner, const QSet<qint32>& chimeIds)
    {
        if (owner)
            clearGoneChimes(owner->Tones().items(), chimeIds);
    }

    /// Each of `items` (tones or tone changes, a copy of their list) that names a chime not in
    /// `chimeIds` names none afterwards.
    template <class Item>
    static void clearGoneChimes(const QList<std::shared_ptr<Item>> items, const QSet<qint32>& chimeIds)
    {
        for (const auto& item : items) {
            const auto chime = item ? item->ChimeID() : std::nullopt;
            if (chime && !chimeIds.contains(*chime))
                item->SetChimeID(std::nullopt);
        }
    }

    Morv& m_root;
    ActionSet m_touchActions;
    GoneOwners m_gone;
};

} // namespace

void ReferenceCleanup::Run(Morv& root) { Steps(root).Run(); }

QCoro::Task<> ReferenceCleanup::RunInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget)
{
    Steps steps(*root);
    for (const Steps::Step step : Steps::Order()) {
        (steps.*step)();
        if (budget.Spent())
            co_await budget.NextTurn();
    }
}

} // namespace ConfigurationObjects
