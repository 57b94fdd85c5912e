#pragma once
// The console's store of the systems it knows: every system folder under the local data folder's
// "systems" becomes a context, kept in one of two lists that the start page shows (reached online,
// kept offline). The shell holds exactly one per process in its service container; pages find a
// context through the look-up it inherits. It also imports and exports a system as an archive and
// saves every context's reachability state when the console quits.
//
// Called on the UI thread. GetMorvAsync, AddMorvAsync and RemoveSystemAsync are serialised by one
// asynchronous lock; the lists change only on the UI thread.
#include "core/ObservableList.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/IMorvLookup.h"
#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>
#include <memory>

namespace Repositories {

class IMorvRepository : public IMorvLookup {
public:
    using ContextPtr = std::shared_ptr<IMorvContext>;
    using ConnectedPtr = std::shared_ptr<IConnectedMorvContext>;

    ~IMorvRepository() override = default;

    // GetMorvAsync(id), inherited: the first online context whose root has `id`, else the first
    // offline one, else null.

    /// Drops a known context with the same Uid (online list first), then appends `system` to the
    /// online list when it is an online context, else to the offline list.
    virtual QCoro::Task<> AddMorvAsync(ContextPtr system) = 0;
    /// Rebuilds both lists from the folders under "systems".
    virtual QCoro::Task<> LoadAllSystemsAsync() = 0;
    virtual const GUI::ReadOnlyObservableList<ContextPtr>& OfflineSystemList() = 0;
    virtual const GUI::ReadOnlyObservableList<ConnectedPtr>& OnlineSystemList() = 0;
    /// Takes `system` out of its list and deletes its local files.
    virtual QCoro::Task<> RemoveSystemAsync(ContextPtr system) = 0;
    /// Saves the reachability state of every known system, online ones first.
    virtual QCoro::Task<> SaveStateAsync() = 0;
    /// Opens a stored system offline; null when it cannot be read (the error has been reported).
    virtual QCoro::Task<ContextPtr> LoadSystemAsync(QUuid id) = 0;
    /// Imports an exported system archive at `filePath`; null when it is refused.
    virtual QCoro::Task<ContextPtr> LoadSystemFileAsync(QString filePath) = 0;
    /// Exports the stored system `id` as an archive written to `filePath`.
    virtual QCoro::Task<> SaveSystemAsync(QUuid id, QString filePath) = 0;
};

} // namespace Repositories
