#include "services/contexts/LocalMediaUpload.h"

#include "config/root/Morv.h"
#include "config/stations/ITouchMicTemplate.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"

#include <QDir>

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

} // namespace

QCoro::Task<bool> LocalMediaUpload::SendAsync(IConnectedMorvContext& target, InMemoryMorvContext& source,
                                              std::shared_ptr<ConfigurationObjects::Morv> root)
{
    const std::optional<QString> path = co_await source.GetSystemFolderAsync(false);
    if (!path)
        co_return false;
    const SystemFolder folder(source.Uid());
    // The bytes of a file of the folder; none when it is missing.
    const auto read = [folder](QStringList entries) {
        const auto work = [folder, entries] { return folder.Read(entries); };
        return onPool(work);
    };
    const auto gone = [](const QStringList& entries) { return StorageError(QStringLiteral("%1 has gone").arg(entries.join(u'/'))); };

    const auto listImages = [folder] { return filesIn(folder, entriesOf(ImagesFolder)); };
    const QStringList images = co_await onPool(listImages);
    for (const QString& name : images) {
        const QStringList entries = entriesOf(ImagesFolder, name);
        const std::optional<QByteArray> bytes = co_await read(entries);
        if (!bytes)
            throw gone(entries);
        const DomainServices::GenericResponse answer = co_await target.UploadImageFileAsync(name, *bytes);
        requireSuccess(answer, QStringLiteral("the image \"%1\"").arg(name));
    }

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
            const std::optional<QByteArray> bytes = co_await read(entriesOf(ImagesFolder, TemplatesFolder, name));
            if (!bytes)
                continue;
            const DomainServices::GenericResponse answer = co_await target.UploadTemplateImageFileAsync(id, *bytes, horizontal);
            requireSuccess(answer, QStringLiteral("the background \"%1\"").arg(name));
        }
    }

    const auto listTakes = [folder] { return filesIn(folder, entriesOf(TakesFolder)); };
    const QStringList takes = co_await onPool(listTakes);
    for (const QString& name : takes) {
        const QStringList entries = entriesOf(TakesFolder, name);
        const std::optional<QByteArray> bytes = co_await read(entries);
        if (!bytes)
            throw gone(entries);
        const DomainServices::GenericResponse answer = co_await target.UploadTakeFileAsync(name, *bytes, Types::TakeTypes::Take);
        requireSuccess(answer, QStringLiteral("the recorded message \"%1\"").arg(name));
    }
    co_return true;
}

} // namespace Repositories
