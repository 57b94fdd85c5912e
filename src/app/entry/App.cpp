/*
 * Runs one console instance from its activation to its exit. Activate sends a launch, URI or file
 * activation to its entry point, and the slower work runs as coroutines posted to the dispatcher
 * queue. Both ways of opening a system, stored or by address, end in openAsync, which loads the
 * context and puts its window into the single AppWindow. m_launching and m_systemWindow admit one
 * system per instance, and m_attempt lets a coroutine notice after an await that it was cancelled.
 * ConfigureDependencyInjection has to run before an activation that needs the repository. Closing
 * the window leads to QuitAsync.
 */
#include "app/entry/App.h"

#include "app/entry/AppWindow.h"
#include "app/entry/ConnectingPanel.h"
#include "core/helpers/FailureText.h"
#include "app/entry/UriTarget.h"
#include "app/startpage/MainWindow.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/root/Morv.h"
#include "config/root/SoundcardAdmission.h"
#include "core/AsyncExtensions.h"
#include "core/DispatcherQueue.h"
#include "core/Messages.h"
#include "LiveFeed/SignalWait.h"
#include "logging/Logger.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/control/backup/ITakesBackup.h"
#include "ui/control/takes/TakesBackup.h"

#include <QFile>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace Shell {

namespace {

using ConfigurationObjects::Extensions::AsyncExtensions;

void trace(const char* kind, const QString& text)
{
    if (!qEnvironmentVariableIsSet(App::TraceVariable))
        return;
    if (text.isEmpty())
        std::printf("activation %s\n", kind);
    else
        std::printf("activation %s %s\n", kind, text.toUtf8().constData());
    // A piped standard output is block-buffered, so without the flush a reader would wait for the
    // line.
    std::fflush(stdout);
}

std::shared_ptr<Repositories::IMorvRepository> repository(const char* missing)
{
    auto found = App::Container().Resolve<Repositories::IMorvRepository>();
    if (!found)
        throw std::logic_error(missing);
    return found;
}

} // namespace

App::App(ShellServices services)
    : m_services(std::move(services)), m_queue(std::make_shared<Platform::DispatcherQueue>()), m_window(std::make_unique<AppWindow>())
{
    // The configuration classes reach the queue through this static, which the destructor clears
    // again.
    ConfigurationObjects::Morv::SetDispatcherQueue(m_queue);
    connect(m_window.get(), &AppWindow::Closed, this, [this] { AsyncExtensions::Forget(QuitAsync()); });
}

App::~App()
{
    // The window and its content go first, while the queue is still set.
    m_window.reset();
    // Another App may have set its own queue since; that one is left alone.
    if (ConfigurationObjects::Morv::DispatcherQueue() == m_queue)
        ConfigurationObjects::Morv::SetDispatcherQueue(nullptr);
}

Platform::ServiceContainer& App::Container() { return Platform::ServiceContainer::Application(); }

void App::ConfigureDependencyInjection(std::shared_ptr<Repositories::IMorvRepository> repository)
{
    Container().Register<Repositories::IMorvRepository>(std::move(repository));
    // The backup page's takes-and-images backup goes through the take library.
    Container().Register<Views::Control::ITakesBackup>(std::make_shared<ViewModels::Configuration::TakesBackup>());
}

// Null while a system window or the connecting page is the content, so callers use it as the test
// for the start page.
Views::MainWindow* App::StartPage() const { return qobject_cast<Views::MainWindow*>(m_window->Content()); }

// The pointer is checked when the queue gets to the item, because the work captures a raw this.
// The lambdas passed in only start a member coroutine, which holds its own copies of the
// arguments, so their captures may go afterwards.
void App::enqueue(std::function<QCoro::Task<>()> work)
{
    const QPointer<App> self(this);
    m_queue->TryEnqueue([self, work = std::move(work)] {
        if (self)
            AsyncExtensions::Forget(work());
    });
}

void App::initializeLogging()
{
    // The shipped console writes no log.
    Logging::Logger::InitializeWith([] { return Logging::Logger::CreateNoOutputLogger(); }, nullptr);
}

void App::exitInstance(int code)
{
    if (m_services.Exit)
        m_services.Exit(code);
}

// ---- activations ----

void App::Activate(const Activation& activation)
{
    // An exception inside a coroutine stays in its task, so this catches just what the entry
    // points throw directly.
    try {
        switch (activation.ActivationKind) {
        case Activation::Kind::Launch:
            trace("launch", {});
            OnLaunched();
            break;
        case Activation::Kind::Uri:
            trace("uri", activation.UriText);
            OnActivated(activation.UriText);
            break;
        case Activation::Kind::File:
            trace("file", activation.Files.join(u' '));
            OnFileActivated(activation.Files);
            break;
        }
    } catch (...) {
        Logging::Logger::Exception(std::current_exception());
    }
}

void App::OnLaunched()
{
    initializeLogging();
    LaunchNormally();
}

void App::LaunchNormally()
{
    // A start page or system window already there is kept and only brought forward, so the failure
    // paths can call this without checking first.
    if (!m_systemWindow && !StartPage()) {
        auto* page = new Views::MainWindow(m_services);
        m_window->SetContent(page);
        m_window->setWindowTitle(QStringLiteral("Morv Controllers"));
        m_window->SetCloseCheck({});
        emit StartPageShown(page);
    }
    m_window->Activate();
}

void App::OnActivated(const QString& uriText)
{
    initializeLogging();
    const UriTarget target = UriTarget::Of(uriText);
    switch (target.TargetKind()) {
    case UriTarget::Kind::SystemId: {
        const QUuid id = target.SystemId();
        enqueue([this, id] { return launchStoredSystemAsync(id); });
        break;
    }
    case UriTarget::Kind::ControllerAddress:
        LaunchConnectedContext(uriText);
        break;
    case UriTarget::Kind::Other:
        // Neither a controller nor a stored system: nothing is opened, and the start page says so
        // (it exists once LaunchNormally has run).
        LaunchNormally();
        GUI::Messages::SendError(QStringLiteral("Error opening \"") + Activation::UriOf(uriText)
                                 + QStringLiteral("\": it names neither a controller address nor a stored system"));
        break;
    }
}

QCoro::Task<> App::launchStoredSystemAsync(QUuid id)
{
    try {
        auto repo = repository("Must register morv repository");
        ContextPtr context = co_await repo->LoadSystemAsync(id);
        if (!context) {
            // Finding no system under this id ends the instance with code 0, whereas an exception
            // ends it with 1.
            exitInstance(0);
            co_return;
        }
        LaunchWithContext(std::move(context));
    } catch (...) {
        Logging::Logger::Exception(std::current_exception());
        exitInstance(1);
    }
}

void App::LaunchConnectedContext(const QString& address)
{
    enqueue([this, address] { return launchConnectedAsync(address); });
}

void App::LaunchWithContext(ContextPtr context)
{
    enqueue([this, context = std::move(context)] { return launchWithContextAsync(context); });
}

QCoro::Task<> App::launchWithContextAsync(ContextPtr context)
{
    // One system for the instance's whole life: a context that comes later is dropped, also while
    // the first is still loading.
    if (m_systemWindow || m_launching)
        co_return;
    // Set before the first await, so a second launch arriving meanwhile is turned away.
    m_launching = true;
    const quint64 attempt = ++m_attempt;
    // The empty address marks a context that was handed in: openAsync then words a failure without
    // an address and leaves out the trace.
    co_await openAsync(std::move(context), attempt, QString());
}

QCoro::Task<> App::launchConnectedAsync(QString address)
{
    if (m_systemWindow || m_launching)
        co_return;
    // The instance may be destroyed during an await while this coroutine's frame lives on, so
    // members are touched only after this pointer is checked.
    const QPointer<App> self(this);
    m_launching = true;
    const quint64 attempt = ++m_attempt;
    showConnecting(address, attempt);
    ContextPtr context;
    try {
        // Whether anything answers there, in a second, before a load waits for it.
        co_await m_services.Contexts->ReachAsync(address);
        // A cancelled attempt leaves at once and does not touch m_launching, which may already
        // belong to a newer one. For example, attempt 1 is cancelled and the count goes to 2, a
        // new launch makes it 3, and attempt 1 resumes to find 1 != 3.
        if (!self || attempt != m_attempt)
            co_return;
        context = m_services.Contexts->MakeOnline(std::make_shared<ConfigurationObjects::Morv>(), address);
        // Its window is made once it has loaded.
        if (auto* memory = dynamic_cast<Repositories::InMemoryMorvContext*>(context.get()))
            memory->LetFirstLoadReplaceRoot();
    } catch (...) {
        if (!self || attempt != m_attempt)
            co_return;
        // Cleared so that a later attempt is admitted.
        m_launching = false;
        const std::exception_ptr failure = std::current_exception();
        Logging::Logger::Warning(failure, "Could not connect to device at {IpAddress}", address);
        // This clears the panel of an existing start page; if the temporary page was showing
        // instead, LaunchNormally replaces it.
        hideConnecting();
        LaunchNormally();
        GUI::Messages::SendError(QStringLiteral("Could not connect to the controller at ") + address + QStringLiteral(": ")
                                 + Helpers::FailureText::Of(failure));
        trace("failed", address);
        co_return;
    }
    co_await openAsync(std::move(context), attempt, address);
}

QCoro::Task<> App::openAsync(ContextPtr context, quint64 attempt, QString address)
{
    const QPointer<App> self(this);
    auto repo = repository("Could not find repository");
    m_primaryContext = context;
    // The first error the load reports is the cause a failed online load is named by.
    QString firstError;
    // Declared after firstError, so it is destroyed first; the handler registered for it writes
    // into that string.
    QObject errorWatch;
    GUI::Messages::RegisterErrorHandler(&errorWatch, [&firstError](const QString& text) {
        if (firstError.isEmpty())
            firstError = text;
    });
    try {
        co_await context->LoadAllDataAsync();
        if (!self || attempt != m_attempt)
            co_return;
        // A controller whose configuration did not load is no system to open or to keep: nothing
        // of it is added to the known systems.
        if (context->Connected() && !context->Loaded())
            throw std::runtime_error(firstError.isEmpty() ? std::string("its configuration could not be loaded") : firstError.toStdString());
        co_await repo->AddMorvAsync(context);
        if (!self || attempt != m_attempt)
            co_return;
        std::unique_ptr<Repositories::IMorvMainWindow> window = m_services.Windows->CreateWindow(*context);
        // The window interface need not be a QWidget, so a cross-cast finds out. The unique_ptr
        // still owns the window here and deletes it if the check below throws.
        auto* widget = dynamic_cast<QWidget*>(window.get());
        if (!widget)
            throw std::logic_error("The system window is no widget");
        context->SetMainWindow(window.get());
        // Released only after the cast has succeeded. The same object is kept twice, as interface
        // and as widget.
        m_systemWindowInterface = window.release();
        m_systemWindow = widget;
        m_window->SetContent(widget);
        const QString name = context->DisplayString();
        m_window->setWindowTitle(name.isEmpty() ? QString::fromLatin1(UntitledSystem) : name);
        // Takes the place of the empty check used by the start and connecting pages, since there
        // can now be unsaved changes.
        m_window->SetCloseCheck([this] { return closeCheckAsync(); });
        m_window->Activate();
        m_launching = false;
        emit SystemWindowShown();
        // What the load kept although the system's sound card cannot serve it, told once, in the
        // window of the system it concerns.
        if (const auto root = context->ConfigSystem())
            for (const QString& refusal : ConfigurationObjects::SoundcardAdmission::ReportOf(*root, m_window->windowTitle()))
                GUI::Messages::SendError(refusal);
    } catch (...) {
        // The failure of a cancelled attempt is not shown; cancelConnecting has already brought
        // back the start page.
        if (!self || attempt != m_attempt)
            co_return;
        m_launching = false;
        const std::exception_ptr failure = std::current_exception();
        // Without an address the log falls back on the IP in the configuration, if there is one.
        const auto local = context->ConfigSystem() ? context->ConfigSystem()->LocalSystem() : nullptr;
        const std::optional<QString> ip = local ? local->IP() : std::nullopt;
        Logging::Logger::Warning(failure, "Could not connect to device at {IpAddress}", address.isEmpty() ? ip.value_or(QString()) : address);
        hideConnecting();
        LaunchNormally();
        // The start page says why no system window opened.
        if (!address.isEmpty()) {
            GUI::Messages::SendError(QStringLiteral("Could not open the controller at ") + address + QStringLiteral(": ")
                                     + Helpers::FailureText::Of(failure));
            trace("failed", address);
        } else {
            GUI::Messages::SendError(Helpers::FailureText::Of(failure));
        }
    }
}

void App::showConnecting(const QString& address, quint64 attempt)
{
    ConnectingPanel* panel = nullptr;
    if (Views::MainWindow* page = StartPage()) {
        panel = &page->ShowConnecting(address);
    } else {
        // A window of this instance's own until the system's window replaces it.
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("ConnectingPage"));
        panel = new ConnectingPanel(address, holder);
        // At least 480 wide: a size hint of 350 gives 480, one of 600 stays 600.
        panel->setMinimumWidth(qMax(480, panel->sizeHint().width()));
        auto* layout = new QVBoxLayout(holder);
        // The stretches of 1 and 2 share the spare height, so 300 spare pixels put 100 above the
        // panel and 200 below.
        layout->addStretch(1);
        layout->addWidget(panel, 0, Qt::AlignHCenter);
        layout->addStretch(2);
        m_window->SetContent(holder);
        m_window->setWindowTitle(address);
        m_window->SetCloseCheck({});
        m_window->Activate();
        panel->setFocus();
    }
    // The number is captured by value, so a click on an outdated panel no longer matches and is
    // ignored.
    connect(panel, &ConnectingPanel::Cancelled, this, [this, attempt] { cancelConnecting(attempt); });
}

void App::hideConnecting()
{
    if (Views::MainWindow* page = StartPage())
        page->HideConnecting();
}

void App::cancelConnecting(quint64 attempt)
{
    // A late click also finds m_launching false once the system window is up or the attempt has
    // failed.
    if (attempt != m_attempt || !m_launching)
        return;
    // What is still under way ends unseen: its attempt is passed.
    ++m_attempt;
    // Cleared here because the cancelled coroutine returns without doing it.
    m_launching = false;
    hideConnecting();
    LaunchNormally();
}

void App::OnFileActivated(const QStringList& files)
{
    initializeLogging();
    if (files.size() != 1) {
        // Nothing is imported; the start page says why and stays usable.
        LaunchNormally();
        GUI::Messages::SendError(QStringLiteral("Error loading .jol file: Must provide exactly one file (%1 given)").arg(files.size()));
        return;
    }
    const QString path = files.first();
    enqueue([this, path] { return importFileAsync(path); });
}

// The imported system is not opened in this window: its URI goes to the launcher, while this
// instance shows the start page.
QCoro::Task<> App::importFileAsync(QString path)
{
    const QPointer<App> self(this);
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()).toStdString());
        auto root = m_services.Contexts->UnpackBackup(file.readAll());
        auto context = m_services.Contexts->MakeOffline(root);
        context->SetDisplayString(Repositories::InMemoryMorvContext::LocalControllerName(*root));
        auto repo = repository("Could not find repository");
        co_await repo->AddMorvAsync(context);
        if (!self)
            co_return;
        // Must finish before the URI is launched, since the system is then looked up by its id in
        // the repository.
        co_await context->PerformSaveAsync();
        if (!self)
            co_return;
        LaunchNormally();
        m_services.Launcher->LaunchUri(Activation::UriOf(UriTarget::Canonical(root->UId())));
    } catch (...) {
        if (!self)
            co_return;
        // The operator learns why, and the instance stays (the start page shows the error).
        Logging::Logger::Exception(std::current_exception());
        LaunchNormally();
        GUI::Messages::SendError(QStringLiteral("Error loading .jol file: ") + Helpers::FailureText::Of(std::current_exception()));
    }
}

// ---- closing and quitting ----

QCoro::Task<bool> App::closeCheckAsync()
{
    // A local copy keeps the context alive across the awaits.
    const ContextPtr context = m_primaryContext;
    if (!context)
        co_return true;
    // Two flags, because a check that threw must not pass for one that found nothing to save:
    // checked stays false and the operator is asked.
    bool keepOpen = false;
    bool checked = false;
    try {
        keepOpen = co_await context->CheckForUnsavedChanges();
        checked = true;
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error checking for unsaved changes: ") + Helpers::FailureText::Of(std::current_exception()));
    }
    if (!checked)
        co_return co_await askCloseWithoutSavingAsync();
    // Away from the controller the check saves without asking: a window kept open with the
    // changes still unsaved means that save failed (the context has said why).
    if (keepOpen && context->State() != Repositories::ControllerState::Online && context->HasUnsavedChanges())
        co_return co_await askCloseWithoutSavingAsync();
    co_return !keepOpen;
}

QCoro::Task<bool> App::askCloseWithoutSavingAsync()
{
    // Stays false if the question itself fails, so the window remains open and the changes are
    // kept.
    bool close = false;
    try {
        QString question = QStringLiteral("The changes could not be saved.  Close without saving them?  They will be lost.");
        close = co_await GUI::Messages::UserVerifyAsync(std::move(question), Platform::ContentDialogButton::Secondary);
    } catch (...) {
        Logging::Logger::Exception(std::current_exception());
    }
    // openAsync gave the context a raw pointer to the window; it is withdrawn once the operator
    // agrees to close.
    if (close && m_primaryContext)
        m_primaryContext->SetMainWindow(nullptr);
    co_return close;
}

// The flag is shared because the save may outlast a QuitAsync that stopped waiting.
QCoro::Task<> App::saveStateAsync(std::shared_ptr<bool> done)
{
    const QPointer<App> self(this);
    try {
        if (auto repo = Container().Resolve<Repositories::IMorvRepository>())
            co_await repo->SaveStateAsync();
    } catch (...) {
        // A failed save is logged and then reported as done like any other, so quitting goes on.
        Logging::Logger::Exception(std::current_exception());
    }
    *done = true;
    if (self)
        emit StateSaved();
}

QCoro::Task<> App::QuitAsync()
{
    if (m_quitting)
        co_return;
    m_quitting = true;
    const QPointer<App> self(this);
    auto done = std::make_shared<bool>(false);
    AsyncExtensions::Forget(saveStateAsync(done));
    // If the save ended without suspending, StateSaved has already been emitted, and waiting for
    // it would last until the time-out.
    if (!*done)
        co_await LiveFeed::waitForSignal(this, &App::StateSaved, m_services.SaveStateBound);
    // Reached after the signal and after the time-out alike, so a non-negative SaveStateBound
    // limits how long a stuck save can delay the exit.
    if (self)
        exitInstance(0);
}

} // namespace Shell
