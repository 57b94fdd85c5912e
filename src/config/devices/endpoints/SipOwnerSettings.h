#pragma once
// The SIP settings a device passes on to its extensions: the system's, for the telephone interface
// only. Shared by every ISipExtensionOwner.

#include "config/telephone/ISipConfiguration.h"
#include "core/IMorv.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/TelephoneEnumerations.h"

#include <optional>

namespace ConfigurationObjects::Devices::SipOwnerSettings {

inline Telephone::ISipConfiguration* configurationFor(IMorv* system, std::optional<Types::DeviceTypes> type)
{
    if (!system || type != Types::DeviceTypes::TelephoneInterface)
        return nullptr;
    return system->SipConfiguration().get();
}

/// The SIP configuration's user domain, except through a trunk.
inline std::optional<QString> UserDomain(IMorv* system, std::optional<Types::DeviceTypes> type)
{
    auto* sip = configurationFor(system, type);
    if (!sip || sip->SipConfigurationMode() == Types::SipConfigurationModes::ExternalViaTrunking)
        return std::nullopt;
    return sip->UserDomain();
}

/// One of the SIP configuration's locations, e.g. `&ISipConfiguration::Proxy`.
inline Telephone::ISipConfiguration::LocationPtr Location(IMorv* system, std::optional<Types::DeviceTypes> type,
                                                          Telephone::ISipConfiguration::LocationPtr (Telephone::ISipConfiguration::*which)())
{
    auto* sip = configurationFor(system, type);
    return sip ? (sip->*which)() : nullptr;
}

inline QString LocalSipIpAddress(IMorv* system)
{
    return system && system->SipConfiguration() ? system->SipConfiguration()->LocalSipIpAddress() : QString();
}

} // namespace ConfigurationObjects::Devices::SipOwnerSettings
