#pragma once
// The system's SIP settings as devices see them.

#include "core/types/Enumerations.h"

namespace ConfigurationObjects::Telephone {

class ISipConfiguration {
public:
    virtual ~ISipConfiguration() = default;
    virtual Types::SipConfigurationModes SipConfigurationMode() = 0;
};

} // namespace ConfigurationObjects::Telephone
