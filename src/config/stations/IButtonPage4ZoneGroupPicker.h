#pragma once
// The page kind with a zone-group picker and four action buttons: actions its buttons run take
// their zone group from the picker.

#include "config/stations/ITouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates {

class IButtonPage4ZoneGroupPicker : public virtual ITouchMicTemplatePage {};

} // namespace ConfigurationObjects::MicTemplates
