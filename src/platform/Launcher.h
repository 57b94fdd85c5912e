#pragma once
// The console's own URIs ("wqr:...") start this executable again, detached, with the URI as its
// one argument (the instance keys then route it); every other URI goes to the desktop.

#include "platform/ILauncher.h"

namespace Platform {

class Launcher : public ILauncher {
public:
    /// The scheme that this executable handles itself.
    static constexpr const char* OwnScheme = "wqr";

    bool LaunchUri(const QString& uri) override;
};

} // namespace Platform
