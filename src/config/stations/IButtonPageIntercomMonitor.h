#pragma once
// The page kind with an all-zone access-code picker and the fixed intercom and monitor buttons.

#include "config/stations/ITouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates {

class IButtonPageIntercomMonitor : public virtual ITouchMicTemplatePage {};

} // namespace ConfigurationObjects::MicTemplates
