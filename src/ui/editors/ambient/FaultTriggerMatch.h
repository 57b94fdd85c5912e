#pragma once
// Whether a relay zone's trigger key names a fault description: all four values agree, each
// compared as an optional (both absent, or both present and equal), the description's device type
// taken as its number. No key names an absent description.

#include "config/Forward.h"

namespace Controls::Devices {

bool KeyMatchesDescription(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey& key,
                           ConfigurationObjects::Faults::Interfaces::IFaultDescription* description);

} // namespace Controls::Devices
