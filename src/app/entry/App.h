#pragma once
// The application object of one console instance. main() makes it once the instance owns its key
// (Platform::InstanceRegistry) and hands it this process's activation, then every activation that
// other processes forward. It publishes the UI thread's queue (Morv::DispatcherQueue), holds the
// process's service container with its one repository, and decides what the instance's window
// shows: the start page, or one system's window for the instance's whole life.
//
//   launch, file            -> the start page; a file is imported as an offline system first and
//                              then opened in its own instance ("wqr:" + its GUID)
//   "wqr:" + a GUID         -> the stored system, offline, in a system window
//   "wqr:" + an address     -> the controller, online, in a system window. Meanwhile the window
//                              says that it is connecting (on the start page when it shows it), with
//                              a Cancel; the controller must first answer the reachability probe.
//                              When it does not, or its configuration cannot be loaded, one message
//                              names the address and the cause, the start page stays (or is shown)
//                              and no system is added to the known ones.
//   "wqr:" + other text     -> the start page, which says that the text names nothing
//
// Closing a system window first awaits the context's check for unsaved changes; a check or a save
// that fails keeps the window open, says why and asks whether to close without saving. The one
// way out (the window closed, the desktop's log-out, SIGTERM) saves the state of every known
// system, for at most ShellServices::SaveStateBound, and ends the instance.
//
// UI thread only; the long work of each activation is queued on the dispatcher queue.

#include "app/Forward.h"
#include "app/entry/Activation.h"
#include "app/entry/ShellServices.h"
#include "core/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <memory>

namespace Shell {

class AppWindow;

class App : public QObject {
    Q_OBJECT

public:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;

    /// The title of a system window whose system has no name.
    static constexpr const char* UntitledSystem = "Morv Controller";
    /// With this environment variable set, every activation handled is printed to the standard
    /// output as "activation <launch|uri|file> <text or files>", and a controller that could not
    /// be opened as "activation failed <address>".
    static constexpr const char* TraceVariable = "MORV_TRACE_ACTIVATIONS";

    /// Publishes the UI thread's queue on Morv::DispatcherQueue; the window starts hidden and empty.
    explicit App(ShellServices services);
    ~App() override;

    /// The container of the process (Platform::ServiceContainer::Application()).
    static Platform::ServiceContainer& Container();
    /// Registers `repository` as the container's one repository.
    static void ConfigureDependencyInjection(std::shared_ptr<Repositories::IMorvRepository> repository);

    /// Hands `activation` to its handler below.
    void Activate(const Activation& activation);
    void OnLaunched();
    /// A "wqr:" activation with its URI text.
    void OnActivated(const QString& uriText);
    void OnFileActivated(const QStringList& files);
    /// Shows the start page, unless the window already shows it or a system (then it is only
    /// brought to the front).
    void LaunchNormally();
    /// Opens the controller at `address` online (the text as given).
    void LaunchConnectedContext(const QString& address);
    /// Queues the opening of a system window over `context`.
    void LaunchWithContext(ContextPtr context);
    /// The one way out: saves the state of every known system (bounded) and ends the instance.
    QCoro::Task<> QuitAsync();

    /// The system this instance opens; null before a window launch began.
    ContextPtr PrimaryContext() const { return m_primaryContext; }
    AppWindow& Window() const { return *m_window; }
    /// The start page while the window shows it.
    Views::MainWindow* StartPage() const;
    /// The system window while the window shows one.
    Repositories::IMorvMainWindow* SystemWindow() const { return m_systemWindow ? m_systemWindowInterface : nullptr; }

signals:
    /// The start page has been made and shown.
    void StartPageShown(Views::MainWindow* page);
    /// A system window is shown.
    void SystemWindowShown();
    /// The state of the known systems has been saved (or the save has failed) while quitting.
    void StateSaved();

private:
    void enqueue(std::function<QCoro::Task<>()> work);
    QCoro::Task<> launchStoredSystemAsync(QUuid id);
    QCoro::Task<> launchWithContextAsync(ContextPtr context);
    QCoro::Task<> launchConnectedAsync(QString address);
    /// Loads `context` and shows its window, unless `attempt` has been given up meanwhile; for an
    /// online context opened by its address, failures name `address`.
    QCoro::Task<> openAsync(ContextPtr context, quint64 attempt, QString address);
    void showConnecting(const QString& address, quint64 attempt);
    void hideConnecting();
    void cancelConnecting(quint64 attempt);
    QCoro::Task<> importFileAsync(QString path);
    QCoro::Task<bool> closeCheckAsync();
    QCoro::Task<bool> askCloseWithoutSavingAsync();
    QCoro::Task<> saveStateAsync(std::shared_ptr<bool> done);
    void initializeLogging();
    void exitInstance(int code);

    ShellServices m_services;
    std::shared_ptr<Platform::DispatcherQueue> m_queue;
    std::unique_ptr<AppWindow> m_window;
    ContextPtr m_primaryContext;
    QPointer<QWidget> m_systemWindow;
    Repositories::IMorvMainWindow* m_systemWindowInterface = nullptr;
    bool m_launching = false;
    /// Counts the launches; one given up (Cancel) is passed, so that its end changes nothing.
    quint64 m_attempt = 0;
    bool m_quitting = false;
};

} // namespace Shell
