#pragma once
// The launcher of a real session: QDesktopServices with a local file URL.

#include "platform/ILauncher.h"

namespace Platform {

class DesktopLauncher : public ILauncher {
public:
    bool LaunchFile(const QString& path) override;
};

} // namespace Platform
