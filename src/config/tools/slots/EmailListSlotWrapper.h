#pragma once
// A slot for the e-mail lists of an action.

#include "config/interfaces/IEmailList.h"
#include "config/tools/slots/SlotWrapperOf.h"

namespace ConfigurationObjects::Tools {

class EmailListSlotWrapper : public SlotWrapperOf<Interfaces::IEmailList> {
public:
    using SlotWrapperOf::SlotWrapperOf;
};

} // namespace ConfigurationObjects::Tools
