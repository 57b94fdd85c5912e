/*
 * Picks the kind of ambient control for a device by testing it in a fixed order, where the first
 * match decides.
 */
#include "config/devices/ambient/AmbientKind.h"

#include "config/devices/interfaces/IDevice.h"

namespace ConfigurationObjects::Devices::Ambient {

AmbientKind AmbientKindOf(Devices::Interfaces::IDevice* device)
{
    using Types::DeviceTypes;
    if (!device)
        return AmbientKind::None;
    // Tested before the type, so a unit that also matched a later test would still be Brantis.
    if (device->IsBrantisPowerAmpUnit())
        return AmbientKind::Brantis;
    const auto type = device->Type();
    if (device->IsPelkoAmp() || type == DeviceTypes::DuskoDante || type == DeviceTypes::DuskoCobranet)
        return AmbientKind::Crovel;
    if (type == DeviceTypes::CardAmpFrame || type == DeviceTypes::CardAmpFrameB)
        return AmbientKind::BrantisOne;
    return AmbientKind::None;
}

} // namespace ConfigurationObjects::Devices::Ambient
