#pragma once
// A zone of a sign group or a display: a place a sign text is shown.

#include "config/devices/interfaces/IZone.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IDisplayZone : public virtual IZone {};

} // namespace ConfigurationObjects::Devices::Interfaces
