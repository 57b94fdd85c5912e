#pragma once
// The launcher: opens a URI with the program that handles it, without waiting for it. The real one
// is Launcher; tests record what would have been opened.

#include <QString>

namespace Platform {

class ILauncher {
public:
    virtual ~ILauncher() = default;
    /// Starts opening `uri`; false when nothing could be started.
    virtual bool LaunchUri(const QString& uri) = 0;
};

} // namespace Platform
