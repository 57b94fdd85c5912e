#pragma once
// A slot for the recorded messages and chimes of an action, and the dial-out chimes.

#include "config/interfaces/IMorvTake.h"
#include "config/tools/slots/SlotWrapperOf.h"

namespace ConfigurationObjects::Tools {

class TakeSlotWrapper : public SlotWrapperOf<Interfaces::IMorvTake> {
public:
    using SlotWrapperOf::SlotWrapperOf;
};

} // namespace ConfigurationObjects::Tools
