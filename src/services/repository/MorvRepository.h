#pragma once
// The console's store of the systems it knows. Every system lives in its folder under the local
// data folder's "systems", named by its identifier; the repository turns the folders into contexts
// at start, keeps the contexts in two lists that the start page shows (reached online, kept
// offline), imports and exports a system as a ".wqr" archive (SystemArchive) and saves every
// context's reachability state when the console quits. The shell makes one per process.
//
// At start nothing is deleted: a folder that holds no file, or whose configuration names another
// system, is left as it is and not listed. A folder named by an identifier in another form than
// its lower-case one (upper case, braces) is moved to that form when it is free, since that is
// where its context reads; otherwise it is left alone and the system is listed once.
//
// An import unpacks the archive into a private work folder of its own under "systems" (user-only,
// named so that no start takes it for a system) and renames that folder to the system's identifier
// only when no folder of that name exists; a refused archive leaves nothing behind. An export
// writes the archive file whole or not at all.
//
// Lives on the UI thread. GetMorvAsync, AddMorvAsync and RemoveSystemAsync run one at a time (one
// asynchronous gate, waited for without a limit); the lists change only on the UI thread. Folder
// listing, archives and JSON reading run on pool threads.

#include "core/ObservableList.h"
#include "core/helpers/AsyncGate.h"
#include "services/contexts/IMorvRepository.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace Repositories {

struct ContextShell;
class InMemoryMorvContext;

class MorvRepository : public IMorvRepository {
public:
    MorvRepository();
    ~MorvRepository() override;
    MorvRepository(const MorvRepository&) = delete;
    MorvRepository& operator=(const MorvRepository&) = delete;

    /// The shell every context this repository opens is given (also the maker of the online
    /// contexts of systems saved online); none leaves the contexts without one.
    void SetShell(std::shared_ptr<const ContextShell> shell) { m_shell = std::move(shell); }
    const std::shared_ptr<const ContextShell>& Shell() const { return m_shell; }

    QCoro::Task<ContextPtr> GetMorvAsync(QUuid id) override;
    QCoro::Task<> AddMorvAsync(ContextPtr system) override;
    /// Clears both lists, then lists every stored system (see above); a system saved as "Online"
    /// is reopened online, and stays offline as NonCommunicative when that fails. A system that
    /// does not load is reported ("Error loading system") and the others go on; a "systems" that
    /// cannot be listed or made fails the call. A system whose folder names it (its name, and no
    /// other system's identifier: SystemFolderSummary) is listed offline at once, before any build
    /// ends, as loading (InMemoryMorvContext::IsLoading); its entry is completed in place when its
    /// build ends, taken off again when the build fails or finds another system, and moves to the
    /// online list as before. Until then GetMorvAsync does not find it and SaveStateAsync leaves
    /// its state file as it is.
    QCoro::Task<> LoadAllSystemsAsync() override;
    const GUI::ReadOnlyObservableList<ContextPtr>& OfflineSystemList() override { return m_offlineView; }
    const GUI::ReadOnlyObservableList<ConnectedPtr>& OnlineSystemList() override { return m_onlineView; }
    QCoro::Task<> RemoveSystemAsync(ContextPtr system) override;
    /// Every context's state is saved, also after one failed; the first failure is then raised.
    QCoro::Task<> SaveStateAsync() override;
    QCoro::Task<ContextPtr> LoadSystemAsync(QUuid id) override;
    /// None, without a message, for a file that is no ZIP archive, an archive that is refused (see
    /// SystemArchive), one without a configuration record in "morv.json", and one of a system that
    /// is known already (its folder is left untouched). A record without an identifier gets a new one.
    QCoro::Task<ContextPtr> LoadSystemFileAsync(QString filePath) override;
    /// Fails when the system has no folder or the archive cannot be written.
    QCoro::Task<> SaveSystemAsync(QUuid id, QString filePath) override;

private:
    class ListLock;

    /// A new offline context of `id` over a new root with its local controller.
    std::shared_ptr<InMemoryMorvContext> newOfflineContext(const QUuid& id) const;
    /// The start-up of one stored system; a failure is reported, and takes its entry off the list
    /// while it is still loading.
    QCoro::Task<> loadStoredSystemAsync(std::shared_ptr<InMemoryMorvContext> offline);
    QCoro::Task<> openStoredSystemAsync(std::shared_ptr<InMemoryMorvContext> offline, QUuid id);
    /// Places each system as AddMorvAsync does, under one hold of the lock.
    QCoro::Task<> listAsync(QList<ContextPtr> systems);
    /// AddMorvAsync's change of the lists, with the lock held.
    void place(const ContextPtr& system);
    /// Puts `replacement` in the offline list where `old` is, when it is there; no files change.
    QCoro::Task<> replaceListedAsync(ContextPtr old, ContextPtr replacement);
    /// Takes `listed` off the offline list, when it is there; no files change.
    QCoro::Task<> unlistAsync(ContextPtr listed);
    /// The online entry that is `system`'s context, and the index of it.
    qsizetype onlineIndexOf(const IMorvContext* system) const;

    Helpers::AsyncGate m_listLocker;
    GUI::ObservableList<ContextPtr> m_offlineSystemList;
    GUI::ObservableList<ConnectedPtr> m_onlineSystemList;
    GUI::ReadOnlyObservableList<ContextPtr> m_offlineView{m_offlineSystemList};
    GUI::ReadOnlyObservableList<ConnectedPtr> m_onlineView{m_onlineSystemList};
    std::shared_ptr<const ContextShell> m_shell;
};

} // namespace Repositories
