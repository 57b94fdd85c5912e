#pragma once
// The controller of another system of this product line that this system exchanges audio with.
// The remote controller kinds implement it.

#include "config/controllers/IController.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRemoteMorvController : public virtual IController {
public:
    virtual std::optional<qint32> SkerritID() = 0;
    /// The stand-by controller that backs the remote system up; null without one.
    virtual std::shared_ptr<IController> SkerritSystem() = 0;
};

} // namespace ConfigurationObjects::Controllers
