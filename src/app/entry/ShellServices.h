#pragma once
// What the application object and its start page are given to talk to the desktop and to make
// contexts and windows: the real ones in main(), scripted ones in the tests. The repository is
// not here: it is the one registration of the application's service container (App::Container).

#include "app/entry/ContextFactory.h"
#include "app/entry/PackageVersion.h"
#include "core/IContentDialogHost.h"
#include "platform/IDownloader.h"
#include "platform/ILauncher.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IMorvWindowFactory.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Shell {

struct ShellServices {
    std::shared_ptr<ContextFactory> Contexts = std::make_shared<ContextFactory>();
    std::shared_ptr<Repositories::IMorvWindowFactory> Windows;
    std::shared_ptr<Platform::ILauncher> Launcher;
    std::shared_ptr<Repositories::IFilePickers> Pickers;
    std::shared_ptr<Platform::IDownloader> Downloader;
    /// Shows the content dialogs of the start page (through the one-dialog-at-a-time display).
    std::shared_ptr<Platform::IContentDialogHost> Dialogs;
    /// Ends the instance with an exit code.
    std::function<void(int code)> Exit;
    /// The version of the console that runs (the start page compares the controllers' offers with it).
    QVersionNumber InstalledVersion = PackageVersion::Current();
    /// How long quitting waits for the state of the known systems to be saved.
    std::chrono::milliseconds SaveStateBound{std::chrono::seconds(10)};
};

} // namespace Shell
