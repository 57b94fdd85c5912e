#pragma once
// How the shell names a controller's reachability to the operator.

#include "services/contexts/ControllerState.h"

#include <QString>

namespace Shell {

class StateText {
public:
    StateText() = delete;

    /// "Online", "Offline", "Not communicating".
    static QString Of(Repositories::ControllerState state);
};

} // namespace Shell
