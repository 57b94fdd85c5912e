#pragma once
// The start page's view model: the known systems in two lists (online, offline) with one
// selection between them, and the page's commands: add a system (the add-system dialogs), delete
// an offline one, load a file (a ".jol" backup or an exported ".wqr" system) and open the
// selected system in its own instance, after the controller's version checks.
//
// Opening never happens here: the launcher starts "wqr:" + the address (online) or + the GUID
// (offline), which the instance keys route to the system's own instance. A controller that
// offers a newer console package is asked about first; the package is only saved where the
// operator picks (it comes over plain HTTP and is not verified), never run, and the system is not
// opened on that path.
//
// Errors go through the message facade (the page shows them in its error bar). UI thread only;
// every change of a bound member raises PropertyChanged with its name.

#include "app/entry/ShellServices.h"
#include "core/AsyncCommand.h"
#include "core/ObservableList.h"
#include "services/Forward.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <memory>
#include <optional>

namespace ViewModels {

class MainViewModel : public QObject {
    Q_OBJECT

public:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;
    using ConnectedPtr = std::shared_ptr<Repositories::IConnectedMorvContext>;

    /// Takes the repository from the application's container (throws std::logic_error "Could
    /// not get repository" without one) and queues the initial load on Morv::DispatcherQueue.
    explicit MainViewModel(Shell::ShellServices services);
    ~MainViewModel() override;

    /// The start page's view model of this process; null while there is none.
    static MainViewModel* Instance();

    Repositories::IMorvRepository& Repo() const { return *m_repo; }
    const std::shared_ptr<Repositories::IMorvRepository>& RepoPtr() const { return m_repo; }
    const GUI::ReadOnlyObservableList<ConnectedPtr>& OnlineSystems() const;
    const GUI::ReadOnlyObservableList<ContextPtr>& OfflineSystems() const;

    /// Setting one selection to a system clears the other.
    ConnectedPtr CurrentlySelectedOnlineSystem() const { return m_selectedOnline; }
    void SetCurrentlySelectedOnlineSystem(ConnectedPtr value);
    ContextPtr CurrentlySelectedOfflineSystem() const { return m_selectedOffline; }
    void SetCurrentlySelectedOfflineSystem(ContextPtr value);

    bool Loading() const { return m_loading; }
    void SetLoading(bool value);
    /// Percent of a download; 0 or less: no figure.
    double LoadingProgress() const { return m_loadingProgress; }
    void SetLoadingProgress(double value);
    /// "v" + the installed version's four numbers.
    QString VersionString() const { return m_versionString; }
    /// The initial load has ended (well or not).
    bool InitialLoadDone() const { return m_initialLoadDone; }

    GUI::AsyncCommand& AddOnlineSystemCommand() { return *m_addOnline; }
    GUI::AsyncCommand& AddOfflineSystemCommand() { return *m_addOffline; }
    GUI::AsyncCommand& RemoveOfflineSystemCommand() { return *m_removeOffline; }
    GUI::AsyncCommand& ViewSystemCommand() { return *m_viewSystem; }
    GUI::AsyncCommand& LoadSystemCommand() { return *m_loadSystem; }

    /// The console-update offer, then the launch of the system's instance.
    QCoro::Task<> ViewSystemAsync(ContextPtr context);
    /// Loads a ".jol" backup or a ".wqr" export (by the path's ending, any case): the context that
    /// now stands for the system (the known one when its GUID is known already), or none for
    /// another kind of file.
    QCoro::Task<ContextPtr> LoadFileAsync(QString path);

    /// A console version offered by a controller: two to four dot-separated numbers; none otherwise.
    static std::optional<QVersionNumber> ParseOfferedVersion(const QString& text);
    /// Whether `offered` is newer than `installed` (four numbers), number by number from the left,
    /// a missing number counting as less than any present one.
    static bool IsNewer(const QVersionNumber& installed, const QVersionNumber& offered);

signals:
    void PropertyChanged(const QString& name);
    void InitialLoadFinished();

private:
    QCoro::Task<> initialLoadAsync();
    QCoro::Task<> addSystemAsync(bool online);
    QCoro::Task<> removeOfflineAsync();
    QCoro::Task<> viewSelectedAsync();
    QCoro::Task<> loadSystemAsync();
    QCoro::Task<> downloadConsoleAsync(Repositories::IConnectedMorvContext& online);
    void dropSelectionsNoLongerListed();
    /// Stores a changed value and raises PropertyChanged(name).
    template <class T>
    void setObservable(T& field, const T& value, const char* name)
    {
        if (field == value)
            return;
        field = value;
        emit PropertyChanged(QString::fromLatin1(name));
    }

    Shell::ShellServices m_services;
    std::shared_ptr<Repositories::IMorvRepository> m_repo;
    ConnectedPtr m_selectedOnline;
    ContextPtr m_selectedOffline;
    bool m_loading = false;
    double m_loadingProgress = 0;
    QString m_versionString;
    bool m_initialLoadDone = false;
    std::unique_ptr<GUI::AsyncCommand> m_addOnline;
    std::unique_ptr<GUI::AsyncCommand> m_addOffline;
    std::unique_ptr<GUI::AsyncCommand> m_removeOffline;
    std::unique_ptr<GUI::AsyncCommand> m_viewSystem;
    std::unique_ptr<GUI::AsyncCommand> m_loadSystem;
};

} // namespace ViewModels
