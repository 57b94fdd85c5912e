#pragma once
// A relay zone; the all-call list leaves these out.

#include "config/devices/interfaces/IZone.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IRelayZone : public virtual IZone {};

} // namespace ConfigurationObjects::Devices::Interfaces
