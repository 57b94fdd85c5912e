#pragma once
// Whether a relay zone's trigger key names a fault description: all four values agree, each
// compared as an optional (both absent, or both present and equal), the description's device type
// taken as its number. No key names an absent description.

namespace ConfigurationObjects::Faults::Interfaces {
class IFaultDescription;
class IFaultTriggerKey;
} // namespace ConfigurationObjects::Faults::Interfaces

namespace Controls::Devices {

bool KeyMatchesDescription(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey& key,
                           ConfigurationObjects::Faults::Interfaces::IFaultDescription* description);

} // namespace Controls::Devices
