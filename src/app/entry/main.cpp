// The console's process entry: reads the activation, works out its instance key, and either hands
// the activation to the process that owns the key or becomes that process and starts the
// application object with it.

#include "app/entry/Activation.h"
#include "app/entry/App.h"
#include "app/entry/AppWindow.h"
#include "app/entry/ConnectingPanel.h"
#include "app/entry/ControllerUidFetch.h"
#include "app/entry/InstanceKey.h"
#include "app/entry/PackageVersion.h"
#include "app/entry/ShellGoOnlinePrompts.h"
#include "app/entry/ShellServices.h"
#include "app/entry/ShellSignInPrompt.h"
#include "app/entry/StartupTrace.h"
#include "app/entry/UriTarget.h"
#include "app/startpage/MainViewModel.h"
#include "app/startpage/MainWindow.h"
#include "app/testhook/TestHook.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "platform/ContentDialogHost.h"
#include "platform/DesktopScreenSaverInhibitor.h"
#include "platform/Downloader.h"
#include "platform/FilePicker.h"
#include "platform/InstanceRegistry.h"
#include "platform/Launcher.h"
#include "platform/ServiceContainer.h"
#include "platform/TerminationSignal.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/repository/MorvRepository.h"
#include "ui/mainwindow/MorvWindowFactory.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QSessionManager>

#include <cstdio>
#include <memory>

namespace {

using ConfigurationObjects::Extensions::AsyncExtensions;

/// With the start-up trace on: marks the first frame and the filled lists, then quits.
void traceStartUp(Shell::App& shell)
{
    if (!Shell::StartupTrace::Enabled())
        return;
    struct Seen {
        bool Painted = false;
        bool Filled = false;
    };
    auto seen = std::make_shared<Seen>();
    QObject::connect(&shell, &Shell::App::StartPageShown, &shell, [&shell, seen](Views::MainWindow* page) {
        const auto finishWhenBoth = [&shell, seen] {
            if (seen->Painted && seen->Filled)
                AsyncExtensions::Forget(shell.QuitAsync());
        };
        QObject::connect(page, &Views::MainWindow::FirstPainted, &shell, [seen, finishWhenBoth] {
            Shell::StartupTrace::Mark("first-paint");
            seen->Painted = true;
            finishWhenBoth();
        });
        ViewModels::MainViewModel* model = &page->ViewModel();
        QObject::connect(model, &ViewModels::MainViewModel::InitialLoadFinished, &shell, [seen, finishWhenBoth, model] {
            Shell::StartupTrace::Mark("lists-filled");
            Shell::StartupTrace::Count("listed", model->OnlineSystems().size() + model->OfflineSystems().size());
            seen->Filled = true;
            finishWhenBoth();
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    Shell::StartupTrace::Mark("main");
    QApplication::setApplicationName(QStringLiteral("morv-console"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morv Console"));
    // The system window's version lines read the package version from here.
    QApplication::setApplicationVersion(Shell::PackageVersion::Current().toString());
    QGuiApplication::setDesktopFileName(QStringLiteral("morv-console"));
    QApplication application(argc, argv);
    // The one way out is the application object's: it saves before it ends the process.
    QApplication::setQuitOnLastWindowClosed(false);
    // The road test's way in (tests/road/), off unless MORV_TEST_HOOK names a socket; before the
    // activation's look-up, so that the test sees what the console shows while it waits.
    Shell::TestHook testHook;
    if (!testHook.StartFromEnvironment())
        return 1;

    const Shell::Activation activation = Shell::Activation::Parse(QApplication::arguments().mid(1), QDir::currentPath());
    auto fetch = std::make_shared<Shell::ControllerUidFetch>();
    // An address is looked up on the controller: the operator sees at once what the console waits
    // for, and may give up.
    bool cancelled = false;
    std::unique_ptr<Shell::ConnectingPanel> connecting;
    if (activation.ActivationKind == Shell::Activation::Kind::Uri) {
        const Shell::UriTarget target = Shell::UriTarget::Of(activation.UriText);
        if (target.TargetKind() == Shell::UriTarget::Kind::ControllerAddress) {
            connecting = std::make_unique<Shell::ConnectingPanel>(target.AddressText());
            connecting->setWindowTitle(QStringLiteral("Morv Console"));
            connecting->resize(480, connecting->sizeHint().height());
            QObject::connect(connecting.get(), &Shell::ConnectingPanel::Cancelled, connecting.get(), [&cancelled, fetch] {
                cancelled = true;
                fetch->Abort();
            });
            connecting->show();
        }
    }
    const QString key = QCoro::waitFor(
        Shell::InstanceKey::SelectAsync(activation, [fetch](QString address) { return fetch->FetchAsync(std::move(address)); }));
    connecting.reset();
    if (cancelled)
        return 0;

    Platform::InstanceRegistry registry(key, QDir(Repositories::LocalDataFolder::Path()).filePath(QStringLiteral("instances")));
    switch (registry.RegisterOrRedirect(activation.ToArguments())) {
    case Platform::InstanceRegistry::Outcome::Redirected:
        return 0;
    case Platform::InstanceRegistry::Outcome::Failed:
        std::fprintf(stderr, "morv_console: %s\n", registry.ErrorString().toLocal8Bit().constData());
        return 1;
    case Platform::InstanceRegistry::Outcome::Owner:
        break;
    }

    // The one repository, and what it and every context it opens use of the shell.
    auto repository = std::make_shared<Repositories::MorvRepository>();
    auto pickers = std::make_shared<Platform::FilePicker>();
    auto contextShell = std::make_shared<Repositories::ContextShell>();
    contextShell->Repository = repository;
    contextShell->Pickers = pickers;
    // Holds off the screen saver while a software package is sent.
    contextShell->ScreenSaver = std::make_shared<Platform::DesktopScreenSaverInhibitor>();
    // The sign-in and going-online questions, on the instance's dialog host (made modal below).
    auto dialogs = std::make_shared<Platform::ContentDialogHost>();
    contextShell->SignIn = std::make_shared<Shell::ShellSignInPrompt>(dialogs);
    contextShell->GoOnline = std::make_shared<Shell::ShellGoOnlinePrompts>(dialogs);
    repository->SetShell(contextShell);
    Shell::App::ConfigureDependencyInjection(repository);

    Shell::ShellServices services;
    services.Contexts = std::make_shared<Shell::ContextFactory>(contextShell);
    // The configuration read to learn the key is the one this instance's load reads.
    if (const auto& answer = fetch->Answer(); answer && key != QLatin1String(Shell::InstanceKey::Primary))
        services.Contexts->KeepConfigurationAnswer(answer->Address, answer->Record);
    fetch.reset();
    services.Launcher = std::make_shared<Platform::Launcher>();
    services.Downloader = std::make_shared<Platform::Downloader>();
    services.Pickers = pickers;
    // Queued: an end asked for before the event loop runs must still end it.
    services.Exit = [](int code) { QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection); };
    services.Dialogs = dialogs;
    // A reboot of the controller or a deletion of its configuration ends the console.
    contextShell->ExitApplication = [exit = services.Exit] { exit(0); };
    Views::MorvWindowServices windowServices;
    windowServices.Repository = repository;
    windowServices.Dialogs = dialogs;
    windowServices.Launcher = services.Launcher;
    // The version check ends the console when the controller's software update failed.
    windowServices.Exit = [exit = services.Exit] { exit(1); };
    services.Windows = std::make_shared<Views::MorvWindowFactory>(windowServices);
    Shell::App shell(services);
    // The dialogs and pickers are modal to the instance's one window.
    *dialogs = Platform::ContentDialogHost(&shell.Window());
    pickers->SetWindow(&shell.Window());
    GUI::Messages::SetDialogHost(dialogs);

    QObject::connect(&registry, &Platform::InstanceRegistry::ActivationForwarded, &shell,
                     [&shell](const QStringList& arguments) { shell.Activate(Shell::Activation::Parse(arguments, QDir::currentPath())); });
    Platform::TerminationSignal termination;
    QObject::connect(&termination, &Platform::TerminationSignal::Requested, &shell, [&shell] { AsyncExtensions::Forget(shell.QuitAsync()); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &shell,
                     [&shell](QSessionManager&) { AsyncExtensions::Forget(shell.QuitAsync()); });
    traceStartUp(shell);

    shell.Activate(activation);
    const int code = QApplication::exec();
    GUI::Messages::SetDialogHost(nullptr);
    Shell::App::Container().Clear();
    return code;
}
