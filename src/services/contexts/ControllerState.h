#pragma once
// The reachability of a context's controller and the mode of an open system: the values a context
// reports, stores ("savedState.txt" holds the state's member name) and the pages show.

#include <QObject>

namespace Repositories {
Q_NAMESPACE

/// Reachability of the controller as last seen. The online call wrappers set `Online` after a
/// call the controller answered and `Offline` after one it could not be reached for.
enum class ControllerState : qint32 {
    Online = 0,
    Offline = 1,
    NonCommunicative = 2,
};
Q_ENUM_NS(ControllerState)

/// The mode of an open system. There is no member 3.
enum class MorvSystemMode : qint32 {
    smMORV = 0,
    smSkerritActive = 1,
    smSkerritMonitoring = 2,
    smTransit = 4,
    smM236Tel = 5,
};
Q_ENUM_NS(MorvSystemMode)

} // namespace Repositories
