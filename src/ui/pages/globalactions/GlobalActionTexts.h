#pragma once
// How a logic input stands to one global action, and the texts the global-actions page shows for
// it: plain functions of the input's two actions, so that the rows only read them.

#include "config/Forward.h"
#include "ui/framework/converters/GlobalActionInputState.h"

#include <QString>
#include <QtGlobal>

namespace ViewModels::Configuration::GlobalActionTexts {

/// The input with actions `on` and `off` against the global action `globalActionID`: Empty when
/// both are unused; Owned when they activate and deactivate (either way round) that global action;
/// OwnedByOtherAction when they are such a pair for another; Unavailable otherwise.
GlobalActionInputState StateOf(ConfigurationObjects::MorvAction& on, ConfigurationObjects::MorvAction& off, qint32 globalActionID);
/// "Zones: 1,2,5" (ascending), else "Zone Groups: ..." (ascending), else "No destinations defined".
QString DestinationText(ConfigurationObjects::MorvAction* action);
/// The tooltip of an input in `state` whose on-action is `on`.
QString FlyoverText(GlobalActionInputState state, ConfigurationObjects::MorvAction& on);
/// "Act", "Deact" or nothing, by the action's type.
QString SlotStateString(ConfigurationObjects::MorvAction& action);
/// "Logic In {logic ID} {On|Off}".
QString TriggerString(ConfigurationObjects::MorvAction& action);
/// "ZG:1,2 Z:5,6" in the action's own order; either part only when it has entries.
QString DestinationString(ConfigurationObjects::MorvAction& action);

} // namespace ViewModels::Configuration::GlobalActionTexts
