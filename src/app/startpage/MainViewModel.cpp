/*
 * Drives the start page: it loads the known systems, tracks which one is selected, and runs the
 * commands that add, delete, open and import systems. The repository owns the two lists; list
 * changes flow back through subscriptions that clear stale selections, and the online and offline
 * selections exclude each other. The commands are coroutines that may outlive the view model, so
 * they hold a QPointer to it and test that after suspending before they touch the page's state
 * again. Loading and LoadingProgress are shared by these operations. Failures are logged and shown
 * as messages at the command level, while LoadFileAsync and ViewSystemAsync let exceptions reach
 * their caller.
 */
#include "app/startpage/MainViewModel.h"

#include "app/entry/Activation.h"
#include "core/helpers/FailureText.h"
#include "app/entry/UriTarget.h"
#include "app/startpage/AddOfflineSystemDialog.h"
#include "app/startpage/AddOnlineSystemDialog.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/DispatcherQueue.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "logging/Logger.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/http/ControllerAddress.h"
#include "strings/ApplicationStrings.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>

#include <exception>
#include <stdexcept>

namespace ViewModels {

namespace {

using Platform::ContentDialogButton;
using Platform::ContentDialogRequest;
using Platform::ContentDialogResult;
using Strings = Types::ApplicationStrings;

// Not owning; set by the constructor and null while there is no view model.
MainViewModel* g_instance = nullptr;

/// The one-dialog-at-a-time display of a plain request.
QCoro::Task<ContentDialogResult> ask(Platform::IContentDialogHost& host, ContentDialogRequest request)
{
    // The request is a by-value parameter, so it lives in this coroutine's frame until the answer
    // arrives.
    co_return co_await Helpers::DialogExtensions::ShowSingleAsync(host, std::move(request));
}

// Falls back to the default controller name when the context has no configuration root.
QString systemName(Repositories::IMorvContext& context)
{
    const auto root = context.ConfigSystem();
    return root ? Repositories::InMemoryMorvContext::LocalControllerName(*root)
                : QString::fromLatin1(Repositories::InMemoryMorvContext::NewControllerName);
}

} // namespace

MainViewModel* MainViewModel::Instance() { return g_instance; }

MainViewModel::MainViewModel(Shell::ShellServices services)
    : m_services(std::move(services)), m_repo(Platform::ServiceContainer::Application().Resolve<Repositories::IMorvRepository>())
{
    // Thrown before g_instance is set: the destructor does not run for a failed constructor and
    // could not reset the pointer.
    if (!m_repo)
        throw std::logic_error("Could not get repository");
    g_instance = this;
    const QVersionNumber& version = m_services.InstalledVersion;
    // segmentAt gives 0 for a missing segment, so an installed version 2.5 is shown as v2.5.0.0.
    m_versionString = QStringLiteral("v%1.%2.%3.%4")
                          .arg(version.segmentAt(0))
                          .arg(version.segmentAt(1))
                          .arg(version.segmentAt(2))
                          .arg(version.segmentAt(3));

    // The commands must exist before the subscriptions below, because dropping a selection raises
    // changes on m_viewSystem and m_removeOffline.
    m_addOnline = std::make_unique<GUI::AsyncCommand>([this] { return addSystemAsync(true); });
    m_addOffline = std::make_unique<GUI::AsyncCommand>([this] { return addSystemAsync(false); });
    m_removeOffline = std::make_unique<GUI::AsyncCommand>([this] { return removeOfflineAsync(); },
                                                          [this] { return m_selectedOffline != nullptr; });
    m_viewSystem = std::make_unique<GUI::AsyncCommand>([this] { return viewSelectedAsync(); },
                                                       [this] { return m_selectedOffline || m_selectedOnline; });
    m_loadSystem = std::make_unique<GUI::AsyncCommand>([this] { return loadSystemAsync(); });

    // A system that leaves its list is no longer selected.
    OnlineSystems().Subscribe(this, [this](const GUI::ListChange<ConnectedPtr>& change) {
        // Before the change the departing system would still be found in the list, so the check
        // waits for the After phase.
        if (change.Phase == GUI::ListChangePhase::After)
            dropSelectionsNoLongerListed();
    });
    OfflineSystems().Subscribe(this, [this](const GUI::ListChange<ContextPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            dropSelectionsNoLongerListed();
    });

    // The queued call may run after the view model has been destroyed; the QPointer is null then
    // and the load is skipped.
    const QPointer<MainViewModel> self(this);
    auto load = [self] {
        if (self)
            ConfigurationObjects::Extensions::AsyncExtensions::Forget(self->initialLoadAsync());
    };
    const auto queue = ConfigurationObjects::Morv::DispatcherQueue();
    // With no queue, or one that refuses the work, Qt's event loop starts the load after the
    // constructor has returned. The lambda is passed as a copy to TryEnqueue because the fallback
    // may still need it.
    if (!queue || !queue->TryEnqueue(load))
        QMetaObject::invokeMethod(this, load, Qt::QueuedConnection);
}

MainViewModel::~MainViewModel()
{
    // A newer instance may have taken the pointer over; it must not be cleared by the older one's
    // end.
    if (g_instance == this)
        g_instance = nullptr;
}

const GUI::ReadOnlyObservableList<MainViewModel::ConnectedPtr>& MainViewModel::OnlineSystems() const
{
    return m_repo->OnlineSystemList();
}

const GUI::ReadOnlyObservableList<MainViewModel::ContextPtr>& MainViewModel::OfflineSystems() const
{
    return m_repo->OfflineSystemList();
}

// ---- state ----

void MainViewModel::SetCurrentlySelectedOnlineSystem(ConnectedPtr value)
{
    // Ends the mutual calls of the two setters. With offline system B selected, choosing online
    // system A stores A and calls the other setter with null; that one stores null and, having no
    // selection, does not call back.
    if (m_selectedOnline == value)
        return;
    m_selectedOnline = std::move(value);
    emit PropertyChanged(QStringLiteral("CurrentlySelectedOnlineSystem"));
    // Only a real selection clears the other one. While the signal above is being handled, the
    // previous offline selection is still set.
    if (m_selectedOnline)
        SetCurrentlySelectedOfflineSystem(nullptr);
    // Deleting depends on the offline selection alone, so its command is not raised here.
    m_viewSystem->RaiseCanExecuteChanged();
}

void MainViewModel::SetCurrentlySelectedOfflineSystem(ContextPtr value)
{
    if (m_selectedOffline == value)
        return;
    m_selectedOffline = std::move(value);
    emit PropertyChanged(QStringLiteral("CurrentlySelectedOfflineSystem"));
    if (m_selectedOffline)
        SetCurrentlySelectedOnlineSystem(nullptr);
    m_removeOffline->RaiseCanExecuteChanged();
    m_viewSystem->RaiseCanExecuteChanged();
}

// Runs after each change of either list. Both selections are checked, and a system that is still
// listed stays selected.
void MainViewModel::dropSelectionsNoLongerListed()
{
    if (m_selectedOnline && !OnlineSystems().contains(m_selectedOnline))
        SetCurrentlySelectedOnlineSystem(nullptr);
    if (m_selectedOffline && !OfflineSystems().contains(m_selectedOffline))
        SetCurrentlySelectedOfflineSystem(nullptr);
}

void MainViewModel::SetLoading(bool value) { setObservable(m_loading, value, "Loading"); }

// A percentage from 0 to 100, as the package download reports it.
void MainViewModel::SetLoadingProgress(double value) { setObservable(m_loadingProgress, value, "LoadingProgress"); }

// ---- the commands ----

QCoro::Task<> MainViewModel::initialLoadAsync()
{
    const QPointer<MainViewModel> self(this);
    SetLoading(true);
    SetLoadingProgress(0);
    try {
        // A failure is reported but does not end the coroutine: the initial load still counts as
        // done and InitialLoadFinished is still emitted, so a listener waiting for it is not left
        // hanging.
        co_await m_repo->LoadAllSystemsAsync();
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "The known systems could not be loaded");
        GUI::Messages::SendError(QStringLiteral("Error loading systems"));
    }
    // Past this point members are used, which needs a living view model.
    if (!self)
        co_return;
    SetLoading(false);
    m_initialLoadDone = true;
    emit InitialLoadFinished();
}

QCoro::Task<> MainViewModel::addSystemAsync(bool online)
{
    // The dialog belongs to this coroutine's frame and is destroyed once it has been answered. The
    // confirmed work goes on without it, because the run holds its own view model.
    std::unique_ptr<Platform::ContentDialog> dialog;
    if (online)
        dialog = std::make_unique<Views::AddOnlineSystemDialog>(m_repo, m_services.Contexts);
    else
        dialog = std::make_unique<Views::AddOfflineSystemDialog>(m_repo, m_services.Contexts);
    co_await Helpers::DialogExtensions::ShowSingleAsync(*m_services.Dialogs, *dialog);
}

QCoro::Task<> MainViewModel::removeOfflineAsync()
{
    // A copy of the pointer, because the selection can change while the question is open and is
    // dropped when the system leaves the list. It also keeps the context alive until both steps
    // below are done.
    const ContextPtr system = m_selectedOffline;
    if (!system)
        co_return;
    const QPointer<MainViewModel> self(this);
    ContentDialogRequest question{QStringLiteral("Delete Controller?"),
                                  QStringLiteral("Are you sure you wish to delete the system ") + system->DisplayString()
                                      + QStringLiteral(" from this client?"),
                                  Strings::Yes(), Strings::No(), QString(), ContentDialogButton::Primary};
    const ContentDialogResult answer = co_await ask(*m_services.Dialogs, std::move(question));
    // Anything but the primary button leaves the system untouched.
    if (!self || answer != ContentDialogResult::Primary)
        co_return;
    SetLoading(true);
    SetLoadingProgress(0);
    try {
        // Files first, list entry second: if the deletion throws, the system stays listed.
        co_await system->DeleteLocalFilesAsync();
        co_await m_repo->RemoveSystemAsync(system);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A system could not be deleted");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error deleting system: ") + Helpers::FailureText::Of(std::current_exception()));
    }
    // Reached after success and failure alike, so the busy state ends either way.
    if (self)
        SetLoading(false);
}

QCoro::Task<> MainViewModel::viewSelectedAsync()
{
    // The setters keep at most one selection once they have finished, so the order of these two
    // tests gives offline no real precedence.
    ContextPtr system = m_selectedOffline;
    if (!system && m_selectedOnline)
        system = std::dynamic_pointer_cast<Repositories::IMorvContext>(m_selectedOnline);
    if (!system)
        co_return;
    const QPointer<MainViewModel> self(this);
    try {
        // Null for a system without a connection, which therefore skips the version check.
        if (Repositories::IConnectedMorvContext* online = system->Connected()) {
            // The versions are fetched anew before TypedVersion is read, so the decision does not
            // rest on an earlier answer.
            co_await online->RefreshVersionsAsync();
            const std::optional<double> version = online->TypedVersion();
            // A version equal to the minimum passes, and so does a controller whose version is not
            // known as a number.
            if (version && *version < Repositories::ConnectedMorvContext::MinimumWqrVersion) {
                // Shown directly: the operator must answer it before anything else.
                ContentDialogRequest update{
                    QStringLiteral("Update Software"),
                    QStringLiteral("Please update to WQR v%1.0 or higher to connect").arg(Repositories::ConnectedMorvContext::MinimumWqrVersion),
                    Strings::OK(), QString(), QString(), ContentDialogButton::Primary};
                co_await m_services.Dialogs->ShowAsync(std::move(update));
                if (self)
                    SetLoading(false);
                co_return;
            }
        }
        if (!self)
            co_return;
        // Exceptions from here, including those before the launch, end in the handler below.
        co_await ViewSystemAsync(system);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A system could not be opened");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error launching Morv form"));
    }
    if (self)
        SetLoading(false);
}

std::optional<QVersionNumber> MainViewModel::ParseOfferedVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{1,9}(\.\d{1,9}){1,3}$)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QVersionNumber::fromString(text);
}

// The first differing segment decides, compared as numbers: for 2.9 installed and 2.10 offered, 9
// < 10 makes the offer newer. Equal versions are not newer.
bool MainViewModel::IsNewer(const QVersionNumber& installed, const QVersionNumber& offered)
{
    for (int i = 0; i < 4; ++i) {
        // A missing segment counts as -1 and so ranks below an explicit 0: 2.1 installed against
        // 2.1.0 offered gives -1 < 0, which is newer.
        const int have = i < installed.segmentCount() ? installed.segmentAt(i) : -1;
        const int offer = i < offered.segmentCount() ? offered.segmentAt(i) : -1;
        if (have != offer)
            return have < offer;
    }
    return false;
}

// The context is taken by value so that this frame keeps it alive across the awaits; the raw
// `online` pointer depends on it.
QCoro::Task<> MainViewModel::ViewSystemAsync(ContextPtr context)
{
    const QPointer<MainViewModel> self(this);
    Repositories::IConnectedMorvContext* online = context->Connected();
    if (online && !online->OrnVersion().isEmpty()) {
        const std::optional<QVersionNumber> offered = ParseOfferedVersion(online->OrnVersion());
        // A version text that cannot be parsed brings no offer, and the system is simply opened.
        if (offered && IsNewer(m_services.InstalledVersion, *offered)) {
            ContentDialogRequest offer{QStringLiteral("New Version"),
                                       QStringLiteral("There is a newer version of the Orn (%1) available from %2.\nWould you like to "
                                                      "download this version from the controller?")
                                           .arg(offered->toString(), context->DisplayString()),
                                       Strings::Yes(), Strings::No(), QString(), ContentDialogButton::Primary};
            const ContentDialogResult answer = co_await ask(*m_services.Dialogs, std::move(offer));
            if (!self)
                co_return;
            // Accepting the download replaces opening the system. Any other answer falls through
            // to the launch below.
            if (answer == ContentDialogResult::Primary) {
                co_await downloadConsoleAsync(*online);
                co_return;
            }
        }
    }
    SetLoading(true);
    SetLoadingProgress(0);
    // An online system is addressed by its IP address, an offline one by its unique id in
    // canonical form.
    const QString uri = online ? Shell::Activation::UriOf(online->IpAddress())
                               : Shell::Activation::UriOf(Shell::UriTarget::Canonical(context->Uid()));
    m_services.Launcher->LaunchUri(uri);
    SetLoading(false);
}

QCoro::Task<> MainViewModel::downloadConsoleAsync(Repositories::IConnectedMorvContext& online)
{
    // The package comes over plain HTTP and carries no signature the console could check: it is
    // only saved where the operator says, never run, and the console stays open.
    const QPointer<MainViewModel> self(this);
    // `online` is only a reference; it stays valid because ViewSystemAsync holds the context while
    // it awaits this download.
    SetLoading(true);
    try {
        const QUrl url = Helpers::ControllerAddress::FromText(online.IpAddress()).Url(u"/Orn/UWP/current.msixbundle");
        Repositories::IFilePickers::FileType bundle{QStringLiteral("MSIX Bundles"), {QStringLiteral(".msixbundle")}};
        const std::optional<QString> path = co_await m_services.Pickers->PickSaveFileAsync(std::move(bundle));
        // No path means the operator cancelled the picker: nothing is downloaded or reported, and
        // the busy state is cleared at the end.
        if (path && self) {
            Platform::IDownloader::Progress progress = [self](qint64 received, qint64 total) {
                // The total may be zero or unknown, and then no percentage can be formed. With 25
                // of 200 bytes received the result is 12.5. The callback holds a QPointer because
                // the transfer can outlast the view model.
                if (self && total > 0)
                    self->SetLoadingProgress(double(float(received) * 100.0f / float(total)));
            };
            co_await m_services.Downloader->DownloadAsync(url, *path, std::move(progress));
            if (self) {
                ContentDialogRequest downloaded{QStringLiteral("Downloaded"),
                                                QStringLiteral("File downloaded to ") + *path
                                                    + QStringLiteral(".  It came from the controller over plain HTTP and has not been "
                                                                     "verified: make sure of where it came from before you install it."),
                                                Strings::OK(), QString(), QString(), ContentDialogButton::Primary};
                co_await ask(*m_services.Dialogs, std::move(downloaded));
            }
        }
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "The console package could not be downloaded");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error downloading file"));
    }
    // Common end for success, cancellation and failure; the progress returns to 0 so that the next
    // operation does not start with an old value.
    if (self) {
        SetLoadingProgress(0);
        SetLoading(false);
    }
}

QCoro::Task<> MainViewModel::loadSystemAsync()
{
    const QPointer<MainViewModel> self(this);
    try {
        QList<Repositories::IFilePickers::FileType> types{{QStringLiteral("Configuration files"), {QStringLiteral(".jol"), QStringLiteral(".wqr")}}};
        const std::optional<QString> path =
            co_await m_services.Pickers->PickOpenFileAsync(std::move(types), Repositories::IFilePickers::StartFolder::Default);
        // Exceptions from LoadFileAsync land in the handler below, which gives them their message;
        // an empty path means the picker was cancelled.
        if (path && self)
            co_await LoadFileAsync(*path);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A configuration file could not be loaded");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error loading .jol file: ") + Helpers::FailureText::Of(std::current_exception()));
    }
}

// Gives the context that now stands for the file: the newly added one, or the known one with the
// same id, even if its replacement was declined. The result is null for other file endings, when
// nothing was loaded, or when the view model has gone before the lookup is done. The path is taken
// by value because it must survive the suspensions.
QCoro::Task<MainViewModel::ContextPtr> MainViewModel::LoadFileAsync(QString path)
{
    const QPointer<MainViewModel> self(this);
    ContextPtr loaded;
    // Only the last letters are compared, without regard to case, so an upper-case "JOL" is taken
    // as well.
    if (path.endsWith(QLatin1String("jol"), Qt::CaseInsensitive)) {
        QFile file(path);
        // Thrown rather than shown, so that the caller decides how to report it; the text carries
        // the path and Qt's reason.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()).toStdString());
        auto root = m_services.Contexts->UnpackBackup(file.readAll());
        loaded = m_services.Contexts->MakeOffline(std::move(root));
    } else if (path.endsWith(QLatin1String("wqr"), Qt::CaseInsensitive)) {
        loaded = co_await m_repo->LoadSystemFileAsync(path);
    }
    if (!loaded || !self)
        co_return ContextPtr();

    const QUuid id = loaded->Uid();
    // The unique id, not the name or the path, decides whether the system is already known.
    const ContextPtr known = co_await m_repo->GetMorvAsync(id);
    if (!self)
        co_return ContextPtr();
    // Loading ends on every path, a failure included.
    struct LoadingScope {
        // A QPointer, because the guarded await can outlast the view model; the destructor then
        // does nothing.
        QPointer<MainViewModel> model;
        ~LoadingScope()
        {
            if (model)
                model->SetLoading(false);
        }
    };
    if (known) {
        ContentDialogRequest replace{QStringLiteral("Replace Configuration?"),
                                     QStringLiteral("The loaded device matches an already discovered device: ") + known->DisplayString()
                                         + QStringLiteral(".  Replace existing configuration?"),
                                     QStringLiteral("Replace"), Strings::Cancel(), QString(), ContentDialogButton::Primary};
        const ContentDialogResult answer = co_await ask(*m_services.Dialogs, std::move(replace));
        if (self && answer == ContentDialogResult::Primary) {
            SetLoading(true);
            SetLoadingProgress(0);
            const LoadingScope scope{self};
            // The known context takes over the loaded content and remains the same object, so no
            // second entry with this id is added.
            co_await known->ReplaceSystemAsync(*loaded);
        }
        co_return known;
    }
    SetLoading(true);
    SetLoadingProgress(0);
    // Created after Loading is set, and destroyed on return as well as when one of the awaits
    // below throws.
    const LoadingScope scope{self};
    // Saved before it is added: if the save throws, the repository does not receive the system.
    co_await loaded->PerformSaveAsync();
    // The name is set before the context enters the repository, so it is already there when the
    // list announces the new entry.
    loaded->SetDisplayString(systemName(*loaded));
    co_await m_repo->AddMorvAsync(loaded);
    co_return loaded;
}

} // namespace ViewModels
