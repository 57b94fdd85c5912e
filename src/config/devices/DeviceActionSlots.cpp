#include "config/devices/DeviceActionSlots.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/LogicInput.h"
#include "config/devices/endpoints/IntercomButtonAction.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

namespace ConfigurationObjects::Devices {

using Types::ActionTypes;
using Types::DeviceTypes;
using Types::LogicStates;

namespace {

// Loading sets this false while it attaches every action and true once it has built every
// device's slots and effective actions, so a bulk load does not rebuild them per action.
bool refreshActionList = false;

constexpr qint32 firstAccessoryKey = 32756;

bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

/// A hash key for an optional entry code: none is its own key.
qint64 codeKey(const std::optional<qint32>& code) { return code ? qint64(*code) : std::numeric_limits<qint64>::min(); }

/// The types whose effective actions take only the default push-to-talk.
constexpr std::initializer_list<DeviceTypes> pushToTalkOnlyInheritors{DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                                                                      DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};

/// A device's effective actions, worked out on a copy and published at the end. The list only
/// grows at its end, so the result is what stays of the list in its order followed by what was
/// appended: published that way, every removal is told as before and the new actions come with
/// one notification for all of them instead of one each.
class EffectiveDraft {
public:
    using ActionPtr = std::shared_ptr<MorvAction>;

    explicit EffectiveDraft(const QList<ActionPtr>& current) : m_items(current) {}

    const QList<ActionPtr>& items() const { return m_items; }
    void append(const ActionPtr& action)
    {
        m_items.append(action);
        m_appended.insert(action);
    }
    void remove(const ActionPtr& action) { m_items.removeOne(action); }
    template <class Pred>
    void removeIf(Pred pred)
    {
        m_items.removeIf(pred);
    }

    void publish(GUI::ObservableList<ActionPtr>& list) const
    {
        const QSet<ActionPtr> kept(m_items.begin(), m_items.end());
        // An action taken out and appended again moves to the end, as it did in place. The list is
        // read afresh, so an appended action never stands in it twice.
        const QList<ActionPtr> before = list.items();
        for (const auto& action : before) {
            if (!kept.contains(action) || m_appended.contains(action))
                list.Remove(action);
        }
        QList<ActionPtr> added;
        for (const auto& action : m_items) {
            if (m_appended.contains(action))
                added.append(action);
        }
        list.AppendRange(std::move(added));
    }

private:
    QList<ActionPtr> m_items;
    QSet<ActionPtr> m_appended;
};

QString logicSlotDescription(const std::optional<qint32>& logicId, LogicStates state)
{
    const QString number = logicId ? QString::number(*logicId) : QString();
    return state == LogicStates::On ? QStringLiteral("Logic Input %1 ON").arg(number) : QStringLiteral("Logic Input %1 OFF").arg(number);
}

} // namespace

bool DeviceActionSlots::RefreshActionList() { return refreshActionList; }
void DeviceActionSlots::SetRefreshActionList(bool value) { refreshActionList = value; }

ActionSlotLayout DeviceActionSlots::LayoutOf(std::optional<DeviceTypes> type)
{
    if (type == DeviceTypes::StationM33)
        return {.PushToTalk = true, .AccessoryKeys = true};
    if (isOneOf(type, {DeviceTypes::StationM19, DeviceTypes::NomraButtonStation, DeviceTypes::StationM26}))
        return {.PushToTalk = true, .Buttons = true};
    if (isOneOf(type, {DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation, DeviceTypes::NomraPttStation,
                       DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante}))
        return {.PushToTalk = true};
    return {};
}

qint32 DeviceActionSlots::LogicIdOffset(std::optional<DeviceTypes> type, qint32 inputs)
{
    if (type == DeviceTypes::BrantisLogicIo)
        return 32 - inputs;
    if (type == DeviceTypes::BrantisNoiseLogicRelay)
        return 16;
    return 0;
}

std::pair<qint32, qint32> DeviceActionSlots::LogicIdRange(std::optional<DeviceTypes> type, qint32 inputs)
{
    const qint32 offset = LogicIdOffset(type, inputs);
    return {offset + 1, offset + inputs};
}

bool DeviceActionSlots::LogicSlotSupervised(std::optional<DeviceTypes> type, qint32 slot)
{
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return true;
    if (isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return slot > 4;
    return false;
}

bool DeviceActionSlots::HasDeviceActions(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::BrantisLogicIo, DeviceTypes::Barionet50, DeviceTypes::LIR, DeviceTypes::StationM19,
                          DeviceTypes::BrantisNoiseLogicRelay, DeviceTypes::ExtM920, DeviceTypes::TelephoneInterface,
                          DeviceTypes::LogicRelayA, DeviceTypes::LogicInputA, DeviceTypes::TouchStationM61,
                          DeviceTypes::NomraTouchStation, DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation,
                          DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::AudioIoRelay, DeviceTypes::CardAmpFrameB,
                          DeviceTypes::DuskoCobranet, DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante,
                          DeviceTypes::StationM26});
}

bool DeviceActionSlots::HasStationSlots(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::StationM19, DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                          DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation, DeviceTypes::StationM36Cobranet,
                          DeviceTypes::StationM36Dante, DeviceTypes::StationM26});
}

// ---- The device's own actions ----

void DeviceActionSlots::RefreshActions(Device& device)
{
    BuildActionList(device);
    if (!device.m_builtActionSlots)
        BuildActionSlots(device);
    IMorv* root = device.m_parentSystem;
    if (!root)
        return; // a device outside a configuration keeps the actions it was given
    QList<ActionPtr> current;
    if (device.IsDefault()) {
        if (const auto type = device.Type())
            current = root->DeviceActions(std::nullopt, type);
    } else {
        current = root->DeviceActions(device.ID(), std::nullopt);
    }
    if (current != device.m_actions.items())
        device.m_actions.Reset(std::move(current));
}

void DeviceActionSlots::AddAction(Device& device, const ActionPtr& action)
{
    if (!action)
        return;
    if (device.IsDefault())
        action->SetInputType(device.Type());
    else
        action->SetDeviceID(device.ID());
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(device.m_parentSystem))
        root->AddAction(action);
    else if (!device.m_actions.contains(action))
        device.m_actions.Append(action);
    if (refreshActionList) {
        BuildEffectiveActions(device);
        device.TrackPropertyChanged(false, QStringLiteral("ActionString"));
    }
}

void DeviceActionSlots::RemoveAction(Device& device, const ActionPtr& action)
{
    if (!action)
        return;
    action->SetDeviceID(std::nullopt);
    action->SetInputType(std::nullopt);
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(device.m_parentSystem))
        root->RemoveAction(action);
    device.m_actions.Remove(action);
    if (refreshActionList) {
        BuildEffectiveActions(device);
        device.TrackPropertyChanged(false, QStringLiteral("ActionString"));
    }
}

bool DeviceActionSlots::HasLogicIdAndState(Device& device, qint32 logicId, LogicStates state)
{
    for (const auto& action : device.Actions()) {
        if (action && action->LogicID() == logicId && action->LogicState() == state)
            return true;
    }
    return false;
}

// ---- Slots ----

std::shared_ptr<Device> DeviceActionSlots::defaultDeviceOf(Device& device)
{
    IMorv* root = device.m_parentSystem;
    if (!root)
        return nullptr;
    const auto type = device.Type();
    for (const auto& candidate : root->DefaultDeviceList()) {
        if (candidate && candidate->Type() == type)
            return std::dynamic_pointer_cast<Device>(candidate);
    }
    return nullptr;
}

DeviceActionSlots::ActionPtr DeviceActionSlots::newSlot(Device& device)
{
    return std::make_shared<MorvAction>(device.m_parentSystem, static_cast<ConfigurationObjects::Interfaces::IActionOwner*>(&device));
}

void DeviceActionSlots::BuildActionSlots(Device& device)
{
    if (!device.IsDefault()) {
        IMorv* root = device.m_parentSystem;
        const auto type = device.Type();
        for (const auto& candidate : root ? root->DefaultDeviceList() : QList<Device::DevicePtr>()) {
            if (candidate && candidate->Type() == type) {
                if (auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(candidate.get()); owner && owner != &device)
                    owner->BuildActionSlots();
                break;
            }
        }
    }
    if (device.m_builtActionSlots)
        return;
    device.m_builtActionSlots = true;
    if (!device.m_parentSystem)
        return; // slot actions belong to a root's list

    const auto type = device.Type();
    const ActionSlotLayout layout = LayoutOf(type);
    // The entry codes the device holds, kept up to date as slots are made.
    QSet<qint32> codes;
    for (const auto& action : device.Actions()) {
        if (!action)
            continue;
        if (const auto code = action->EntryCode())
            codes.insert(*code);
    }
    const auto make = [&](qint32 code, const std::optional<QString>& description, bool buttonText) {
        auto action = newSlot(device);
        action->SetEntryCode(code);
        if (description)
            action->SetDescription(description);
        action->SetType(ActionTypes::Unused);
        if (buttonText)
            action->SetDescription(QStringLiteral("Button ") + action->ButtonNumber());
        AddAction(device, action);
        codes.insert(code);
    };
    if (layout.PushToTalk && !codes.contains(0))
        make(0, QStringLiteral("Push To Talk"), false);
    if (layout.Buttons) {
        for (qint32 code = 1; code <= 4; ++code) {
            if (!codes.contains(code))
                make(code, std::nullopt, true);
        }
        while (device.Actions().size() > 5)
            RemoveAction(device, device.Actions().items().last());
    }
    if (layout.AccessoryKeys) {
        // Against the actions the station had before: a port never adds a key twice.
        const QSet<qint32> held = codes;
        const std::pair<std::optional<Types::PalloType>, const std::array<qint32, 4>*> ports[] = {
            {device.PalloType1(), &Device::Pallo1EntryCodes},
            {device.PalloType2(), &Device::Pallo2EntryCodes},
            {device.PalloType3(), &Device::Pallo3EntryCodes},
        };
        for (const auto& [kind, keys] : ports) {
            if (kind != Types::PalloType::Pallo)
                continue;
            for (const qint32 code : *keys) {
                if (!held.contains(code))
                    make(code, std::nullopt, false);
            }
        }
    }

    const auto inputs = device.LogicInputSlotCount();
    if (inputs && *inputs > 0 && !device.IsDefault()) {
        const auto [first, last] = LogicIdRange(type, *inputs);
        QSet<std::pair<qint32, qint32>> held;
        for (const auto& action : device.Actions()) {
            if (!action || !action->LogicID())
                continue;
            if (const auto state = action->LogicState())
                held.insert({*action->LogicID(), qint32(*state)});
        }
        for (qint32 id = first; id <= last; ++id) {
            for (const LogicStates state : {LogicStates::On, LogicStates::Off}) {
                if (held.contains({id, qint32(state)}))
                    continue;
                auto action = newSlot(device);
                action->SetLogicID(id);
                action->SetLogicState(state);
                action->SetType(ActionTypes::Unused);
                action->SetDescription(logicSlotDescription(action->LogicID(), state));
                AddAction(device, action);
                held.insert({id, qint32(state)});
            }
        }
        QList<ActionPtr> outside;
        for (const auto& action : device.Actions()) {
            if (!action)
                continue;
            if (const auto id = action->LogicID(); id && (*id < first || *id > last))
                outside.append(action);
        }
        for (const auto& action : outside)
            RemoveAction(device, action);
    }
    device.m_builtActionSlots = true;
    BuildEffectiveActions(device);
}

void DeviceActionSlots::BuildActionList(Device& device)
{
    if (device.m_builtActions)
        return;
    device.m_builtActions = true;
    if (device.Type() != DeviceTypes::StationM19)
        return;
    while (device.Actions().size() > 5)
        RemoveAction(device, device.Actions().items().last());
}

// ---- Effective actions ----

void DeviceActionSlots::BuildEffectiveActions(Device& device)
{
    EffectiveDraft effective(device.m_effectiveActions.items());
    const QList<ActionPtr> own = device.Actions().items();
    const QSet<ActionPtr> ownSet(own.begin(), own.end());
    QSet<ActionPtr> inEffective(effective.items().begin(), effective.items().end());

    for (const auto& action : own) {
        if (!action || inEffective.contains(action))
            continue;
        if (!action->EntryCode()) {
            action->SetEntryCode(-1);
            action->UpdateEntryCodeForZoneGroups();
            if (action->EntryCode() == -1)
                action->SetEntryCode(std::nullopt);
        }
        // The accessory keys never enter the effective list of the station that owns them.
        if (const auto code = action->EntryCode(); code && *code < firstAccessoryKey) {
            effective.append(action);
            inEffective.insert(action);
        }
    }

    const auto defaults = defaultDeviceOf(device);
    if (defaults && defaults.get() != &device) {
        const QList<ActionPtr> inherited = defaults->Actions().items();
        const QSet<ActionPtr> inheritedSet(inherited.begin(), inherited.end());
        const bool m33 = device.Type() == DeviceTypes::StationM33;
        const bool pushToTalkOnly = isOneOf(device.Type(), pushToTalkOnlyInheritors);
        QHash<qint64, QList<ActionPtr>> byCode;
        for (const auto& action : effective.items())
            byCode[codeKey(action->EntryCode())].append(action);
        for (const auto& candidate : inherited) {
            if (!candidate)
                continue;
            const auto code = candidate->EntryCode();
            if (candidate->Type() == ActionTypes::Unused && code != 0 && !m33)
                continue;
            auto& bucket = byCode[codeKey(code)];
            // An own empty slot gives way to the default's action.
            for (qsizetype i = bucket.size() - 1; i >= 0; --i) {
                if (bucket.at(i)->Type() == ActionTypes::Unused) {
                    effective.remove(bucket.at(i));
                    bucket.removeAt(i);
                }
            }
            if (bucket.isEmpty()) {
                if (code == 0 || !pushToTalkOnly) {
                    effective.append(candidate);
                    bucket.append(candidate);
                }
            } else if (bucket.size() > 1 && bucket.contains(candidate)) {
                // An own action defined since the last build overrides the default one taken then.
                effective.remove(candidate);
                bucket.removeAll(candidate);
            }
        }
        // The device's own defined push-to-talk beats the default one.
        const auto& pushToTalk = byCode[0];
        const bool ownPushToTalk = std::any_of(pushToTalk.begin(), pushToTalk.end(), [](const ActionPtr& a) { return a->DeviceID().has_value(); });
        if (ownPushToTalk) {
            const QList<ActionPtr> shared = pushToTalk;
            for (const auto& action : shared) {
                if (!action->DeviceID())
                    effective.remove(action);
            }
        }
        effective.removeIf([&](const ActionPtr& action) { return !ownSet.contains(action) && !inheritedSet.contains(action); });
    } else {
        effective.removeIf([&](const ActionPtr& action) { return !ownSet.contains(action); });
    }
    effective.publish(device.m_effectiveActions);
}

QString DeviceActionSlots::ActionString(Device& device)
{
    const QString key = QStringLiteral("ActionString");
    if (device.HasCachedValue(key)) {
        const QString cached = device.GetCachedValue<QString>(key);
        if (!cached.isEmpty())
            return cached;
    }
    QString text = QStringLiteral("---");
    if (device.Type() != DeviceTypes::TelephoneInterface && (device.IsDigitalMicStation() || HasDeviceActions(device.Type()))) {
        BuildEffectiveActions(device);
        const auto& effective = device.m_effectiveActions;
        const auto count = std::count_if(effective.begin(), effective.end(),
                                         [](const ActionPtr& a) { return a && a->Type() != ActionTypes::Unused; });
        if (count > 0)
            text = QStringLiteral("Actions: ") + QLocale().toString(qlonglong(count));
    }
    device.SetCachedValue(key, text);
    return text;
}

// ---- Logic inputs and intercom buttons ----

void DeviceActionSlots::FitLogicInputs(Device& device)
{
    auto& inputs = device.m_logicInputs;
    if (!device.IsLogicDevice()) {
        if (!inputs.isEmpty())
            inputs.Clear();
        return;
    }
    const qint32 count = std::max(0, device.LogicInputSlotCount().value_or(0));
    const auto type = device.Type();
    for (qint32 id = 1; id <= count; ++id) {
        const bool present = std::any_of(inputs.begin(), inputs.end(), [id](const auto& input) {
            const auto* logic = dynamic_cast<const LogicInput*>(input.get());
            return logic && logic->ID() == id;
        });
        if (present)
            continue;
        auto input = std::make_shared<LogicInput>(&device, LogicSlotSupervised(type, id));
        input->SetID(id);
        inputs.Insert(std::min<qsizetype>(id - 1, inputs.size()), input);
    }
    while (inputs.size() > count)
        inputs.RemoveAt(inputs.size() - 1);
}

void DeviceActionSlots::FitButtonActions(Device& device)
{
    if (!isOneOf(device.Type(), {DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup}) || !device.m_buttonActions.isEmpty())
        return;
    QList<std::shared_ptr<Interfaces::IIntercomButtonAction>> buttons;
    for (qint32 number = 1; number <= 4; ++number)
        buttons.append(std::make_shared<IntercomButtonAction>(&device, number));
    device.m_buttonActions.AppendRange(buttons);
}

} // namespace ConfigurationObjects::Devices
