#pragma once
// A repository of known systems over the test's own local data folder, with a shell whose online
// contexts a test scripts, stored systems written as the console writes them, and the tree of the
// local data folder as a map (path -> bytes) so that a test sees everything that changed on disk.

#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"
#include "services/http/CommunicationError.h"
#include "services/repository/MorvRepository.h"
#include "support/ContextFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

#include <memory>

namespace TestSupport {

/// An online context whose first contact the test decides: it answers (and reads the folder as
/// the offline context does) or the controller cannot be reached.
class ScriptedOnlineContext : public Repositories::ConnectedMorvContext {
public:
    using ConnectedMorvContext::ConnectedMorvContext;
    bool Reachable = true;
    int BaseLoads = 0;

    QCoro::Task<> LoadBaseDataAsync() override
    {
        ++BaseLoads;
        if (!Reachable)
            throw Helpers::CommunicationError(Helpers::CommunicationError::Kind::NoConnection, QUrl(QStringLiteral("http://127.0.0.1/data/")),
                                              QStringLiteral("the controller does not answer"));
        co_await InMemoryMorvContext::LoadBaseDataAsync();
    }
};

class RepositoryFixture : public ContextFixture {
protected:
    /// Two systems (with letters in their identifiers, so that the letter case shows).
    static inline const QUuid A = QUuid::fromString(QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"));
    static inline const QUuid B = QUuid::fromString(QStringLiteral("bbbbbbbb-cccc-4ddd-8eee-ffffffffffff"));

    RepositoryFixture()
    {
        auto shell = std::make_shared<Repositories::ContextShell>();
        shell->Repository = repository;
        shell->SignInPause = std::chrono::milliseconds(0);
        shell->MakeOnlineContext = [this](std::shared_ptr<ConfigurationObjects::Morv> root) {
            auto online = std::make_shared<ScriptedOnlineContext>(std::move(root));
            online->Reachable = ControllerReachable;
            madeOnline.append(online);
            return online;
        };
        this->shell = shell;
        repository->SetShell(shell);
    }

    QString systemsPath() const { return localData() + QStringLiteral("/systems"); }
    QString folderOf(const QUuid& id) const { return systemsPath() + u'/' + Repositories::SystemFolder::FolderName(id); }

    /// A stored system as a save leaves it: "morv.json" (the default record named `name`, with
    /// `recordId` as its identifier, none leaving it out) and "savedState.txt".
    void storeSystem(const QString& folderName, std::optional<QUuid> recordId, const QString& state = QStringLiteral("Offline"),
                     const QString& name = QStringLiteral("Hall"))
    {
        Model::Morv record = Repositories::StoredSystem::DefaultRecord();
        (*record.Controllers)[0].Description = name;
        record.UId = recordId;
        writeFile(folderName + QStringLiteral("/morv.json"), Model::Json::Write(record));
        if (!state.isEmpty())
            writeFile(folderName + QStringLiteral("/savedState.txt"), state.toUtf8());
    }
    void storeSystem(const QUuid& id, const QString& state = QStringLiteral("Offline"), const QString& name = QStringLiteral("Hall"))
    {
        storeSystem(Repositories::SystemFolder::FolderName(id), id, state, name);
    }
    /// Writes a file below "systems", making the folders on the way.
    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = systemsPath() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        writeRaw(path, bytes);
    }

    /// Every file and folder below `root` (folders end in "/"), with the files' bytes.
    static QMap<QString, QByteArray> treeOf(const QString& root)
    {
        QMap<QString, QByteArray> tree;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString relative = QDir(root).relativeFilePath(info.filePath());
            if (info.isDir() && !info.isSymLink())
                tree.insert(relative + u'/', {});
            else
                tree.insert(relative, info.isSymLink() ? QByteArray("-> ") + info.symLinkTarget().toUtf8() : contentsOf(info.filePath()));
        }
        return tree;
    }

    void loadAll() { awaitTask(repository->LoadAllSystemsAsync(), std::chrono::seconds(30)); }

    QList<QUuid> offlineIds() const
    {
        QList<QUuid> ids;
        for (const auto& context : repository->OfflineSystemList())
            ids.append(context->Uid());
        std::sort(ids.begin(), ids.end(), [](const QUuid& a, const QUuid& b) { return a.toString() < b.toString(); });
        return ids;
    }
    QList<QUuid> onlineIds() const
    {
        QList<QUuid> ids;
        for (const auto& connected : repository->OnlineSystemList())
            ids.append(dynamic_cast<Repositories::IMorvContext*>(connected.get())->Uid());
        return ids;
    }

    bool ControllerReachable = true;
    QList<std::shared_ptr<ScriptedOnlineContext>> madeOnline;
    std::shared_ptr<Repositories::MorvRepository> repository = std::make_shared<Repositories::MorvRepository>();
    std::shared_ptr<Repositories::ContextShell> shell;
};

} // namespace TestSupport
