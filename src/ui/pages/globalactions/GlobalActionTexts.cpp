/*
 * Derives everything from the current content of the two actions and keeps no state, so each call
 * reflects the latest change. StateOf classifies the input, and FlyoverText turns that result into
 * a tooltip, using DestinationText where destinations matter. The remaining functions describe a
 * single action in short form. Tooltips list numbers in ascending order, the short form in stored
 * order.
 */
#include "ui/pages/globalactions/GlobalActionTexts.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IGlobalAction.h"

#include <QMetaEnum>
#include <QStringList>

#include <algorithm>

namespace ViewModels::Configuration::GlobalActionTexts {

namespace {

using Types::ActionTypes;

bool isGlobalActionType(ActionTypes type)
{
    return type == ActionTypes::ActivateGlobalActionZones || type == ActionTypes::DeactivateGlobalActionZones;
}

// The list is taken by value, so sorting leaves the action's own order alone. Sorting happens on
// numbers, not text: 10 and 2 give "2,10".
QString joined(QList<qint32> numbers, bool sorted)
{
    if (sorted)
        std::ranges::sort(numbers);
    QStringList parts;
    for (const qint32 number : numbers)
        parts.append(QString::number(number));
    return parts.join(u',');
}

} // namespace

GlobalActionInputState StateOf(ConfigurationObjects::MorvAction& on, ConfigurationObjects::MorvAction& off, qint32 globalActionID)
{
    const ActionTypes onType = on.Type();
    const ActionTypes offType = off.Type();
    if (onType == ActionTypes::Unused && offType == ActionTypes::Unused)
        return GlobalActionInputState::Empty;
    // One action has to activate and the other deactivate. Two activating actions, or an
    // activating one beside an unused one, are no pair and end as Unavailable.
    const bool paired = (onType == ActionTypes::ActivateGlobalActionZones && offType == ActionTypes::DeactivateGlobalActionZones)
        || (offType == ActionTypes::ActivateGlobalActionZones && onType == ActionTypes::DeactivateGlobalActionZones);
    if (!paired)
        return GlobalActionInputState::Unavailable;
    const auto idOf = [](ConfigurationObjects::MorvAction& action) {
        return isGlobalActionType(action.Type()) ? action.GlobalActionID() : std::nullopt;
    };
    // Both IDs must match. An activate/deactivate pair with ID 7 on each side is Owned for global
    // action 7 and OwnedByOtherAction for 8. An action without an ID never matches, not even 0,
    // because an empty optional is unequal to every number.
    const bool ours = idOf(on) == globalActionID && idOf(off) == globalActionID;
    return ours ? GlobalActionInputState::Owned : GlobalActionInputState::OwnedByOtherAction;
}

QString DestinationText(ConfigurationObjects::MorvAction* action)
{
    if (action) {
        // Zones take precedence: with zone 3 and group 1 the text is "Zones: 3" and the group is
        // not mentioned. A null action reads like one without destinations.
        if (const auto& zones = action->ZoneNumbers().items(); !zones.isEmpty())
            return QStringLiteral("Zones: ") + joined(zones, true);
        if (const auto& groups = action->ZoneGroupIDs().items(); !groups.isEmpty())
            return QStringLiteral("Zone Groups: ") + joined(groups, true);
    }
    return QStringLiteral("No destinations defined");
}

QString FlyoverText(GlobalActionInputState state, ConfigurationObjects::MorvAction& on)
{
    switch (state) {
    case GlobalActionInputState::Unavailable:
        return QStringLiteral("Unavailable");
    case GlobalActionInputState::OwnedByOtherAction: {
        const auto other = on.GlobalAction();
        return QStringLiteral("Global Action: ") + (other ? other->DisplayString() : QStringLiteral("Unknown")) + QStringLiteral(", ")
            + DestinationText(&on);
    }
    case GlobalActionInputState::Owned:
        return DestinationText(&on);
    case GlobalActionInputState::Empty:
        return QStringLiteral("Available");
    }
    // Reached just for a value outside the enumeration; the switch has no default.
    return {};
}

// Any other type, Unused included, gives an empty string.
QString SlotStateString(ConfigurationObjects::MorvAction& action)
{
    switch (action.Type()) {
    case ActionTypes::ActivateGlobalActionZones:
        return QStringLiteral("Act");
    case ActionTypes::DeactivateGlobalActionZones:
        return QStringLiteral("Deact");
    default:
        return {};
    }
}

QString TriggerString(ConfigurationObjects::MorvAction& action)
{
    const auto state = action.LogicState();
    // valueToKey returns null for a value that has no key, which becomes an empty text just like a
    // missing state. Input 4 without a state reads "Logic In 4 " with the space kept.
    const QString stateText = state ? QString::fromLatin1(QMetaEnum::fromType<Types::LogicStates>().valueToKey(int(*state))) : QString();
    const auto id = action.LogicID();
    return QStringLiteral("Logic In %1 %2").arg(id ? QString::number(*id) : QString(), stateText);
}

QString DestinationString(ConfigurationObjects::MorvAction& action)
{
    // Joining a list of parts puts the space between them only when both exist; no destinations
    // give an empty string.
    QStringList parts;
    if (const auto& groups = action.ZoneGroupIDs().items(); !groups.isEmpty())
        parts.append(QStringLiteral("ZG:") + joined(groups, false));
    if (const auto& zones = action.ZoneNumbers().items(); !zones.isEmpty())
        parts.append(QStringLiteral("Z:") + joined(zones, false));
    return parts.join(u' ');
}

} // namespace ViewModels::Configuration::GlobalActionTexts
