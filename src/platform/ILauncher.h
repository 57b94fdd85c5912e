#pragma once
// Opens a file with the program the desktop associates with it. The window's read-me and manual
// buttons go through it, so tests see what would be opened instead of starting a viewer.

#include <QString>

namespace Platform {

class ILauncher {
public:
    virtual ~ILauncher() = default;
    /// Hands `path` to the desktop; false when no program took it.
    virtual bool LaunchFile(const QString& path) = 0;
};

} // namespace Platform
