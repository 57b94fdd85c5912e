#include "services/repository/MorvRepository.h"

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "model/json/Json.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"
#include "services/repository/SystemArchive.h"
#include "services/repository/SystemFolderSummary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <vector>

namespace Repositories {

using Logging::Logger;

namespace {

const QString LoadErrorText = QStringLiteral("Error loading system");

/// Renames the folder `from` to `to` unless something is at `to` already (never replacing it, not
/// even an empty folder, which a plain rename would).
bool renameFolderNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exclusive rename: the check and the rename are two steps.
    const QFileInfo there(to);
    return !there.exists() && !there.isSymLink() && ::rename(source.constData(), target.constData()) == 0;
}

/// Whether a plain file lies directly in the folder (its subfolders and links do not count).
bool holdsFiles(const QString& folder)
{
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks).isEmpty();
}

/// The identifiers of the stored systems, in the order of their folder names.
QList<QUuid> listStoredSystems(const QString& localData)
{
    const QString systems = SystemFolder::OpenSystemsFolder(localData);
    const QDir dir(systems);
    if (!dir.isReadable())
        throw StorageError(QStringLiteral("The folder \"systems\" cannot be listed"));
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    QSet<QString> names;
    for (const QFileInfo& info : entries)
        names.insert(info.fileName());
    QList<QUuid> found;
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        const QUuid id = QUuid::fromString(name);
        if (id.isNull())
            continue;
        if (info.isSymLink() || !info.isDir()) {
            Logger::Warning("\"systems/{Name}\" is no folder; it is left out", name);
            continue;
        }
        const QString canonical = SystemFolder::FolderName(id);
        QString path = info.filePath();
        if (name != canonical) {
            // The context reads the folder of the lower-case name: the system moves there, unless
            // that folder exists already, which then is the system's (listed once).
            if (names.contains(canonical))
                continue;
            if (!renameFolderNoReplace(path, systems + u'/' + canonical)) {
                Logger::Warning("\"systems/{Name}\" could not be renamed to its identifier's form; it is left out", name);
                continue;
            }
            names.insert(canonical);
            path = systems + u'/' + canonical;
        }
        if (!holdsFiles(path)) {
            Logger::Info("\"systems/{Name}\" holds no file; it is kept, and not listed", name);
            continue;
        }
        found.append(id);
    }
    return found;
}

/// A stored system as the start-up finds it: its identifier, and what its folder says of it when
/// that lets it be listed before its build (not when the record there names another system).
struct FoundSystem {
    QUuid Id;
    std::optional<SystemFolderSummary> Summary;
};

QList<FoundSystem> findStoredSystems(const QString& localData)
{
    QList<FoundSystem> found;
    for (const QUuid& id : listStoredSystems(localData)) {
        std::optional<SystemFolderSummary> summary = SystemFolderSummary::Read(SystemFolder(id, localData));
        if (summary && summary->RecordId && *summary->RecordId != id)
            summary.reset();
        found.append({id, std::move(summary)});
    }
    return found;
}

/// Whether the entry is listed before its stored configuration has loaded.
bool stillLoading(const IMorvRepository::ContextPtr& entry)
{
    const auto* offline = dynamic_cast<const InMemoryMorvContext*>(entry.get());
    return offline && offline->IsLoading();
}

/// The configuration record's identifier in an unpacked archive: none without a record, a new one
/// for a record without an identifier.
std::optional<QUuid> unpackedIdentifier(const QString& folder)
{
    const QString path = folder + u'/' + QLatin1String(StoredSystem::ConfigurationFile);
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("%1: %2").arg(QLatin1String(StoredSystem::ConfigurationFile), file.errorString()));
    const QByteArray text = file.readAll();
    if (text.trimmed().isEmpty() || text.trimmed() == "null")
        return std::nullopt;
    const Model::Morv record = Model::Json::Read<Model::Morv>(text);
    if (record.UId && !record.UId->isNull())
        return *record.UId;
    return QUuid::createUuid();
}

IMorvContext* contextOf(const IMorvRepository::ConnectedPtr& entry) { return dynamic_cast<IMorvContext*>(entry.get()); }

} // namespace

/// Holds the list lock for one list operation, released however the operation ends.
class MorvRepository::ListLock {
public:
    explicit ListLock(Helpers::AsyncGate& gate) : m_gate(&gate) {}
    ~ListLock() { m_gate->Release(); }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

private:
    Helpers::AsyncGate* m_gate;
};

MorvRepository::MorvRepository() = default;

MorvRepository::~MorvRepository() = default;

qsizetype MorvRepository::onlineIndexOf(const IMorvContext* system) const
{
    for (qsizetype i = 0; i < m_onlineSystemList.size(); ++i) {
        if (contextOf(m_onlineSystemList[i]) == system)
            return i;
    }
    return -1;
}

// ---- The lists ----

QCoro::Task<IMorvRepository::ContextPtr> MorvRepository::GetMorvAsync(QUuid id)
{
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    for (const ConnectedPtr& entry : m_onlineSystemList) {
        if (IMorvContext* context = contextOf(entry); context && context->Uid() == id)
            co_return ContextPtr(entry, context);
    }
    // An entry still loading is not known yet: its root is replaced when its build ends.
    for (const ContextPtr& entry : m_offlineSystemList) {
        if (entry->Uid() == id && !stillLoading(entry))
            co_return entry;
    }
    co_return ContextPtr();
}

QCoro::Task<> MorvRepository::AddMorvAsync(ContextPtr system)
{
    if (!system)
        throw std::invalid_argument("No system to add");
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    place(system);
}

QCoro::Task<> MorvRepository::listAsync(QList<ContextPtr> systems)
{
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    for (const ContextPtr& system : systems)
        place(system);
}

void MorvRepository::place(const ContextPtr& system)
{
    const QUuid id = system->Uid();
    for (qsizetype i = 0; i < m_onlineSystemList.size(); ++i) {
        if (IMorvContext* context = contextOf(m_onlineSystemList[i]); context && context->Uid() == id) {
            m_onlineSystemList.RemoveAt(i);
            break;
        }
    }
    for (qsizetype i = 0; i < m_offlineSystemList.size(); ++i) {
        if (m_offlineSystemList[i]->Uid() == id) {
            m_offlineSystemList.RemoveAt(i);
            break;
        }
    }
    if (IConnectedMorvContext* connected = system->Connected())
        m_onlineSystemList.Append(ConnectedPtr(system, connected));
    else
        m_offlineSystemList.Append(system);
}

QCoro::Task<> MorvRepository::RemoveSystemAsync(ContextPtr system)
{
    if (!system)
        co_return;
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    // The caller may hold no reference of its own: the listed one is kept until the files are gone.
    if (const qsizetype index = onlineIndexOf(system.get()); index >= 0) {
        const ContextPtr listed(m_onlineSystemList[index], contextOf(m_onlineSystemList[index]));
        m_onlineSystemList.RemoveAt(index);
        co_await listed->DeleteLocalFilesAsync();
    }
    if (const qsizetype index = m_offlineSystemList.indexOf(system); index >= 0) {
        const ContextPtr listed = m_offlineSystemList[index];
        m_offlineSystemList.RemoveAt(index);
        co_await listed->DeleteLocalFilesAsync();
    }
}

QCoro::Task<> MorvRepository::SaveStateAsync()
{
    QList<ContextPtr> contexts;
    for (const ConnectedPtr& entry : m_onlineSystemList)
        contexts.append(ContextPtr(entry, contextOf(entry)));
    // An entry still loading keeps the state its folder holds: it has none of its own yet.
    for (const ContextPtr& entry : m_offlineSystemList) {
        if (!stillLoading(entry))
            contexts.append(entry);
    }
    std::exception_ptr first;
    for (const ContextPtr& context : contexts) {
        try {
            co_await context->SaveStateAsync();
        } catch (...) {
            Logger::Warning(std::current_exception(), "The state of {System} could not be saved", context->DisplayString());
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

QCoro::Task<> MorvRepository::replaceListedAsync(ContextPtr old, ContextPtr replacement)
{
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    if (const qsizetype index = m_offlineSystemList.indexOf(old); index >= 0)
        m_offlineSystemList.Replace(index, replacement);
}

QCoro::Task<> MorvRepository::unlistAsync(ContextPtr listed)
{
    co_await m_listLocker.WaitAsync(Helpers::AsyncGate::NoTimeout);
    const ListLock held(m_listLocker);
    if (const qsizetype index = m_offlineSystemList.indexOf(listed); index >= 0)
        m_offlineSystemList.RemoveAt(index);
}

// ---- Start-up ----

std::shared_ptr<InMemoryMorvContext> MorvRepository::newOfflineContext(const QUuid& id) const
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->SetUId(id);
    root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get()));
    const std::shared_ptr<InMemoryMorvContext> context = ContextShell::NewOfflineContext(m_shell, std::move(root));
    // Opened only once it has loaded; listed before that only as loading (IsLoading), which shows
    // nothing of the root.
    context->LetFirstLoadReplaceRoot();
    return context;
}

QCoro::Task<> MorvRepository::LoadAllSystemsAsync()
{
    m_onlineSystemList.Clear();
    m_offlineSystemList.Clear();
    const auto find = [local = LocalDataFolder::Path()] { return findStoredSystems(local); };
    const QList<FoundSystem> found = co_await onPool(find);
    // Every system whose folder names it is listed at once, in the order of the folders, as
    // loading; its entry is completed in place when its build ends. The others are listed when
    // they have loaded.
    QList<std::shared_ptr<InMemoryMorvContext>> contexts;
    QList<ContextPtr> early;
    for (const FoundSystem& system : found) {
        const std::shared_ptr<InMemoryMorvContext> context = newOfflineContext(system.Id);
        if (system.Summary) {
            context->SetDisplayString(system.Summary->Name);
            context->SetIsLoading(true);
            early.append(context);
        }
        contexts.append(context);
    }
    co_await listAsync(early);
    // Every system loads at once; their work interleaves at its waits.
    std::vector<QCoro::Task<>> running;
    running.reserve(size_t(contexts.size()));
    for (const std::shared_ptr<InMemoryMorvContext>& context : contexts)
        running.push_back(loadStoredSystemAsync(context));
    for (QCoro::Task<>& task : running)
        co_await std::move(task);
}

QCoro::Task<> MorvRepository::loadStoredSystemAsync(std::shared_ptr<InMemoryMorvContext> offline)
{
    const QUuid id = offline->Uid();
    bool failed = false;
    try {
        co_await openStoredSystemAsync(offline, id);
    } catch (...) {
        Logger::Warning(std::current_exception(), "The stored system {System} could not be loaded", id);
        failed = true;
    }
    if (!failed)
        co_return;
    // No system is left listed that did not load.
    if (offline->IsLoading()) {
        offline->SetIsLoading(false);
        co_await unlistAsync(offline);
    }
    GUI::Messages::SendError(LoadErrorText);
}

QCoro::Task<> MorvRepository::openStoredSystemAsync(std::shared_ptr<InMemoryMorvContext> offline, QUuid id)
{
    co_await offline->LoadBaseDataAsync();
    const bool listedEarly = offline->IsLoading();
    offline->SetIsLoading(false);
    if (offline->Uid() != id) {
        Logger::Warning("The configuration in the folder of {Folder} is that of {System}; the folder is kept, and not listed", id,
                        offline->Uid());
        co_await unlistAsync(offline);
        co_return;
    }
    if (!listedEarly) {
        co_await AddMorvAsync(offline);
    } else if (!m_offlineSystemList.contains(offline)) {
        // Another entry of the system took its place while it loaded (an import, a start-up
        // begun again), or it was removed: that entry stands.
        co_return;
    }
    if (offline->State() == ControllerState::NonCommunicative)
        offline->SetState(ControllerState::Offline);
    if (offline->State() != ControllerState::Online)
        co_return;
    bool failed = false;
    try {
        const std::shared_ptr<ConnectedMorvContext> online = ContextShell::NewOnlineContext(m_shell, offline->ConfigSystem());
        co_await online->LoadBaseDataAsync();
        co_await AddMorvAsync(online);
        online->SetState(ControllerState::Online);
    } catch (...) {
        Logger::Warning(std::current_exception(), "The system {System} was online when it was last saved and cannot be reached now", id);
        failed = true;
    }
    if (!failed)
        co_return;
    // The online load shares the root: when it read another system's configuration into it
    // before it failed, the listed system is read again from its own folder, so that it is
    // not saved into the other system's folder.
    std::shared_ptr<InMemoryMorvContext> listed = offline;
    if (offline->Uid() != id) {
        listed = newOfflineContext(id);
        co_await listed->LoadBaseDataAsync();
        co_await replaceListedAsync(offline, listed);
    }
    listed->SetState(ControllerState::NonCommunicative);
}

QCoro::Task<IMorvRepository::ContextPtr> MorvRepository::LoadSystemAsync(QUuid id)
{
    try {
        const auto exists = [local = LocalDataFolder::Path(), id] {
            SystemFolder::OpenSystemsFolder(local);
            return SystemFolder(id, local).Open(false).has_value();
        };
        if (!co_await onPool(exists))
            co_return ContextPtr();
        const std::shared_ptr<InMemoryMorvContext> context = newOfflineContext(id);
        co_await context->LoadAllDataAsync();
        // A configuration of another system would be saved into that system's folder.
        if (context->Uid() != id)
            throw StorageError(QStringLiteral("The folder of %1 holds the configuration of %2")
                                   .arg(SystemFolder::FolderName(id), SystemFolder::FolderName(context->Uid())));
        co_return context;
    } catch (...) {
        Logger::Warning(std::current_exception(), "The stored system {System} could not be opened", id);
        GUI::Messages::SendError(LoadErrorText);
        co_return ContextPtr();
    }
}

// ---- Import and export ----

QCoro::Task<IMorvRepository::ContextPtr> MorvRepository::LoadSystemFileAsync(QString filePath)
{
    std::optional<QUuid> id;
    try {
        const auto unpack = [local = LocalDataFolder::Path(), filePath, limits = SystemArchive::Limits::FromSettings()]() -> std::optional<QUuid> {
            const QString systems = SystemFolder::OpenSystemsFolder(local);
            // Private (0700), and named so that no start takes it for a system; removed unless it
            // becomes the system's folder.
            QTemporaryDir work(systems + QStringLiteral("/import-XXXXXX"));
            if (!work.isValid())
                throw StorageError(QStringLiteral("The work folder of the import could not be made: %1").arg(work.errorString()));
            SystemArchive::Unpack(filePath, work.path(), limits);
            const std::optional<QUuid> found = unpackedIdentifier(work.path());
            if (!found)
                return std::nullopt;
            if (!renameFolderNoReplace(work.path(), systems + u'/' + SystemFolder::FolderName(*found))) {
                Logger::Info("The archive holds the system {System}, which is known already; it is not imported", *found);
                return std::nullopt;
            }
            work.setAutoRemove(false);
            return found;
        };
        id = co_await onPool(unpack);
    } catch (...) {
        Logger::Warning(std::current_exception(), "The archive {File} is not imported", QFileInfo(filePath).fileName());
    }
    if (!id)
        co_return ContextPtr();
    co_return co_await LoadSystemAsync(*id);
}

QCoro::Task<> MorvRepository::SaveSystemAsync(QUuid id, QString filePath)
{
    const auto write = [local = LocalDataFolder::Path(), id, filePath] {
        SystemFolder::OpenSystemsFolder(local);
        const std::optional<QString> folder = SystemFolder(id, local).Open(false);
        if (!folder)
            throw StorageError(QStringLiteral("The system %1 has no folder").arg(SystemFolder::FolderName(id)));
        SystemArchive::Write(*folder, filePath);
    };
    co_await onPool(write);
}

} // namespace Repositories
