#include "services/contexts/LocalMediaUpload.h"

#include "config/root/Morv.h"
#include "config/stations/ITouchMicTemplate.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"

#include <QDir>

#include <functional>

namespace Repositories {

namespace {

const QString ImagesFolder = QStringLiteral("images");
const QString TemplatesFolder = QStringLiteral("templates");
const QString TakesFolder = QStringLiteral("takes");

/// The plain files of the system folder's subfolder, by name; none when it is missing.
QStringList filesIn(const SystemFolder& folder, const QStringList& entries)
{
    if (!folder.HasFolder(entries))
        return {};
    const QString path = folder.Path() + u'/' + entries.join(u'/');
    return QDir(path).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System, QDir::Name);
}

void requireSuccess(const DomainServices::GenericResponse& answer, const QString& what)
{
    if (answer.Success)
        return;
    const QString reason = answer.Message.value_or(QString());
    throw StorageError(QStringLiteral("The controller refused %1").arg(what) + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

/// The paths of the images and the takes (GCC 12 mishandles braced lists in a coroutine's frame).
QStringList entriesOf(const QString& first, const QString& second = QString(), const QString& third = QString())
{
    QStringList entries{first};
    if (!second.isEmpty())
        entries.append(second);
    if (!third.isEmpty())
        entries.append(third);
    return entries;
}

/// The bytes of a file of the folder, read on a pool thread; none when it is missing.
QCoro::Task<std::optional<QByteArray>> readFile(const SystemFolder& folder, const QStringList& entries)
{
    const auto work = [folder, entries] { return folder.Read(entries); };
    return onPool(work);
}

using Upload = std::function<QCoro::Task<DomainServices::GenericResponse>(QString name, QByteArray bytes)>;

/// Sends every file of the subfolder, in name order, one at a time.
QCoro::Task<> sendEveryFileAsync(SystemFolder folder, QString subfolder, QString kind, Upload upload)
{
    const auto list = [folder, subfolder] { return filesIn(folder, entriesOf(subfolder)); };
    const QStringList names = co_await onPool(list);
    for (const QString& name : names) {
        const QStringList entries = entriesOf(subfolder, name);
        const std::optional<QByteArray> bytes = co_await readFile(folder, entries);
        if (!bytes)
            throw StorageError(QStringLiteral("%1 has gone").arg(entries.join(u'/')));
        const DomainServices::GenericResponse answer = co_await upload(name, *bytes);
        requireSuccess(answer, QStringLiteral("%1 \"%2\"").arg(kind, name));
    }
}

} // namespace

QCoro::Task<bool> LocalMediaUpload::SendAsync(IConnectedMorvContext& target, InMemoryMorvContext& source,
                                              std::shared_ptr<ConfigurationObjects::Morv> root)
{
    const std::optional<QString> path = co_await source.GetSystemFolderAsync(false);
    if (!path)
        co_return false;
    const SystemFolder folder(source.Uid());

    const Upload image = [&target](QString name, QByteArray bytes) { return target.UploadImageFileAsync(std::move(name), std::move(bytes)); };
    co_await sendEveryFileAsync(folder, ImagesFolder, QStringLiteral("the image"), image);

    const auto hasTemplates = [folder] { return folder.HasFolder(entriesOf(ImagesFolder, TemplatesFolder)); };
    const bool withTemplates = co_await onPool(hasTemplates);
    QList<std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>> templates;
    if (withTemplates)
        templates = root->TouchMicTemplates().items();
    for (const auto& item : templates) {
        const qint32 id = item->ID();
        for (int orientation = 0; orientation < 2; ++orientation) {
            const bool horizontal = orientation == 0;
            const QString name = QString::number(id) + (horizontal ? QStringLiteral(".png") : QStringLiteral("_vertical.png"));
            const std::optional<QByteArray> bytes = co_await readFile(folder, entriesOf(ImagesFolder, TemplatesFolder, name));
            if (!bytes)
                continue;
            const DomainServices::GenericResponse answer = co_await target.UploadTemplateImageFileAsync(id, *bytes, horizontal);
            requireSuccess(answer, QStringLiteral("the background \"%1\"").arg(name));
        }
    }

    const Upload take = [&target](QString name, QByteArray bytes) {
        return target.UploadTakeFileAsync(std::move(name), std::move(bytes), Types::TakeTypes::Take);
    };
    co_await sendEveryFileAsync(folder, TakesFolder, QStringLiteral("the recorded message"), take);
    co_return true;
}

} // namespace Repositories
