#pragma once
// The fixed intercom or monitor button of an intercom/monitor page.

#include "config/Forward.h"
#include "config/stations/ITouchMicTemplateObject.h"

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class IFixedActionButton : public virtual ITouchMicTemplateObject {
public:
    /// The root's action whose ID is the button's action ID, or none.
    virtual std::shared_ptr<MorvAction> ButtonAction() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
