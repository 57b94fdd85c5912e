#pragma once
// A stand-by controller of this product line: it takes a system over when the system's own
// controller fails. The stand-by controller kinds implement it.

#include "config/controllers/IController.h"

namespace ConfigurationObjects::Controllers {

class IMorvSkerrit : public virtual IController {};

} // namespace ConfigurationObjects::Controllers
