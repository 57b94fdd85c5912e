#pragma once
// What a system window is given besides its context: the repository look-up its pages start up
// with, the platform pieces it talks to the operator and the desktop through, the way the
// application ends, and the periods of the controller version check. The shell fills it once
// (MorvWindowFactory); tests script each part, pin the clock and shorten the periods.

#include "core/IContentDialogHost.h"
#include "platform/ILauncher.h"
#include "services/contexts/IMorvLookup.h"

#include <QDateTime>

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

    /// The periods of the controller clock and the day watcher.
    struct ClockTiming {
        /// The header's clock advances this often.
        std::chrono::milliseconds Tick{1'000};
        /// The controller is asked for its time at most this often.
        std::chrono::milliseconds ReadEvery{90'000};
        /// The day watcher looks at the date this often.
        std::chrono::milliseconds DayWatch{5 * 60'000};
    };
    /// How much of the UI thread one pass over the live-feed inbox may take before the window
    /// lets painting and timers run.
    struct FeedTiming {
        std::chrono::microseconds BatchBudget{4'000};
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
    ClockTiming Clock;
    FeedTiming Feed;
    /// The computer's time; none: the system clock.
    std::function<QDateTime()> Now;
};

} // namespace Views
