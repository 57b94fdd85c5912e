#pragma once
// A slot for the zone groups of an action.

#include "config/interfaces/IZoneGroup.h"
#include "config/tools/slots/SlotWrapperOf.h"

namespace ConfigurationObjects::Tools {

class ZoneGroupSlotWrapper : public SlotWrapperOf<Interfaces::IZoneGroup> {
public:
    using SlotWrapperOf::SlotWrapperOf;
};

} // namespace ConfigurationObjects::Tools
