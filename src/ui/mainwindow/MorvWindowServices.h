#pragma once
// What a system window is given besides its context: the repository look-up its pages start up
// with, the platform pieces it talks to the operator and the desktop through, the way the
// application ends, and the periods of the controller version check. The shell fills it once
// (MorvWindowFactory); tests script each part and shorten the periods.

#include "core/IContentDialogHost.h"
#include "platform/ILauncher.h"
#include "services/contexts/IMorvLookup.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Views {

struct MorvWindowServices {
    /// The periods of the version check after a software update.
    struct VersionCheckTiming {
        /// Looks at the controller's version after the update at most this often.
        int Attempts = 10;
        std::chrono::milliseconds AttemptInterval{30'000};
        /// Between "Software update failed.  Exiting" and the end of the application.
        std::chrono::milliseconds ExitDelay{5'000};
    };

    /// The look-up the window's pages find their system with; none: their start-up fails.
    std::shared_ptr<Repositories::IMorvLookup> Repository;
    /// Shows the window's own dialogs; none: the message facade's host.
    std::shared_ptr<Platform::IContentDialogHost> Dialogs;
    /// Opens the read-me and the manual; none: the desktop's launcher.
    std::shared_ptr<Platform::ILauncher> Launcher;
    /// Ends the application; none: the event loop is left (QCoreApplication::quit).
    std::function<void()> Exit;
    VersionCheckTiming Timing;
};

} // namespace Views
