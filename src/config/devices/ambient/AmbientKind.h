#pragma once
// Which ambient-noise control a zone's device gives its zones.

#include "config/Forward.h"

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Ambient {

enum class AmbientKind : qint32 {
    /// The device's zones have no ambient control.
    None,
    /// Brantis power-amplifier units: sensors on a noise-sensor device, any zone to follow.
    Brantis,
    /// Pelko amplifiers and Dusko zone processors: a zone of the same device to follow.
    Crovel,
    /// Card amplifier frames: channel sensors on the frame's local inputs or a Dusko device.
    BrantisOne,
};

/// The kind for `device`, in this order of precedence; None without a device.
AmbientKind AmbientKindOf(Devices::Interfaces::IDevice* device);

} // namespace ConfigurationObjects::Devices::Ambient
