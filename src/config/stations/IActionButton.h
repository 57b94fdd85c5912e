#pragma once
// A touch-template button that runs a configured action.

#include "config/Forward.h"
#include "config/stations/ITouchMicTemplateObject.h"

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class IActionButton : public virtual ITouchMicTemplateObject {
public:
    /// The action the button runs, or none. Resolving it on a zone-group picker page stops the
    /// action from changing its destination.
    virtual std::shared_ptr<MorvAction> ButtonAction() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
