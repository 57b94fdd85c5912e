#include "services/contexts/SystemFolder.h"

#include "config/stations/touch/TouchMicTemplate.h"
#include "core/helpers/PlainFileName.h"
#include "core/helpers/UserOnlyFiles.h"
#include "logging/Logger.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/StorageError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Repositories {

namespace {

constexpr QFile::Permissions UserOnlyFolder = Helpers::UserOnlyFiles::FolderPermissions;

/// Whether the folder is there; makes it user-only when missing and `create`. A link or a file
/// where the folder belongs is refused.
bool folderAt(const QString& path, const QString& shown, bool create)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        throw StorageError(QStringLiteral("%1 is a link, not a folder").arg(shown));
    if (info.exists()) {
        if (!info.isDir())
            throw StorageError(QStringLiteral("%1 is not a folder").arg(shown));
        return true;
    }
    if (!create)
        return false;
    if (!QDir().mkdir(path, UserOnlyFolder) && !QFileInfo(path).isDir())
        throw StorageError(QStringLiteral("%1: the folder could not be created").arg(shown));
    return true;
}

/// The local data folder itself may be reached through links (a moved home); the folders it
/// lacks are made user-only, outermost first.
void makeLocalDataFolder(const QString& path)
{
    QStringList missing;
    QString at = QDir::cleanPath(path);
    while (!at.isEmpty() && !QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString& folder : missing)
        folderAt(folder, folder, true);
}

} // namespace

SystemFolder::SystemFolder(const QUuid& uid) : SystemFolder(uid, LocalDataFolder::Path()) {}

SystemFolder::SystemFolder(const QUuid& uid, const QString& localDataPath)
    : m_localDataPath(QDir::cleanPath(localDataPath)),
      m_path(m_localDataPath + u'/' + QLatin1String(SystemsFolderName) + u'/' + FolderName(uid))
{
}

QString SystemFolder::FolderName(const QUuid& uid) { return uid.toString(QUuid::WithoutBraces).toLower(); }

bool SystemFolder::IsBareFileName(const QString& name)
{
    // The rule the touch templates already apply to the image names their records carry.
    return Helpers::IsPlainFileName(name);
}

std::optional<QString> SystemFolder::Open(bool create) const
{
    const QString systems = m_localDataPath + u'/' + QLatin1String(SystemsFolderName);
    if (!create) {
        if (!QFileInfo::exists(m_localDataPath) || !folderAt(systems, QLatin1String(SystemsFolderName), false))
            return std::nullopt;
        if (!folderAt(m_path, QFileInfo(m_path).fileName(), false))
            return std::nullopt;
        return m_path;
    }
    try {
        makeLocalDataFolder(m_localDataPath);
        folderAt(systems, QLatin1String(SystemsFolderName), true);
        folderAt(m_path, QFileInfo(m_path).fileName(), true);
        // Folders an earlier version left readable by others are closed as well.
        QFile::setPermissions(systems, UserOnlyFolder);
        QFile::setPermissions(m_path, UserOnlyFolder);
    } catch (const StorageError& error) {
        Logging::Logger::Warning("The system folder {Folder} is not usable: {Reason}", m_path, error.message());
        throw StorageError(QLatin1String(CreateFailedText));
    }
    return m_path;
}

QString SystemFolder::OpenSystemsFolder(const QString& localDataPath)
{
    const QString local = QDir::cleanPath(localDataPath);
    const QString systems = local + u'/' + QLatin1String(SystemsFolderName);
    makeLocalDataFolder(local);
    folderAt(systems, QLatin1String(SystemsFolderName), true);
    QFile::setPermissions(systems, UserOnlyFolder);
    return systems;
}

QString SystemFolder::shownPath(const QStringList& entries) { return entries.join(u'/'); }

std::optional<QString> SystemFolder::filePath(const QStringList& entries, Missing folders) const
{
    if (entries.isEmpty())
        throw StorageError(QStringLiteral("No file named"));
    for (const QString& entry : entries) {
        if (!IsBareFileName(entry))
            throw StorageError(QStringLiteral("\"%1\" is not a plain file name").arg(entry));
    }
    QString path = m_path;
    for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
        path += u'/' + entries[i];
        if (!folderAt(path, shownPath(entries.first(i + 1)), folders == Missing::Create))
            return std::nullopt;
    }
    return path + u'/' + entries.last();
}

bool SystemFolder::checkFile(const QString& path, const QString& shown) const
{
    const QFileInfo info(path);
    if (info.isSymLink())
        throw StorageError(QStringLiteral("%1 is a link, not a file").arg(shown));
    if (!info.exists())
        return false;
    if (!info.isFile())
        throw StorageError(QStringLiteral("%1 is not a plain file").arg(shown));
    return true;
}

void SystemFolder::Write(const QStringList& entries, QByteArrayView bytes) const
{
    Open(true);
    const QString shown = shownPath(entries);
    const QString path = *filePath(entries, Missing::Create);
    // QSaveFile would write through a link to its target.
    checkFile(path, shown);
    QSaveFile file(path);
    if (!Helpers::UserOnlyFiles::Open(file))
        throw StorageError(QStringLiteral("%1: %2").arg(shown, file.errorString()));
    if (const QString reason = Helpers::UserOnlyFiles::WriteAndCommit(file, bytes); !reason.isEmpty())
        throw StorageError(QStringLiteral("%1 could not be written: %2").arg(shown, reason));
}

std::optional<QByteArray> SystemFolder::Read(const QStringList& entries) const
{
    if (!Open(false))
        return std::nullopt;
    const QString shown = shownPath(entries);
    const auto path = filePath(entries, Missing::Answer);
    if (!path || !checkFile(*path, shown))
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("%1: %2").arg(shown, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw StorageError(QStringLiteral("%1 could not be read: %2").arg(shown, file.errorString()));
    return bytes;
}

std::optional<QByteArray> SystemFolder::ReadOrCreate(const QStringList& entries) const
{
    if (!Open(false))
        return std::nullopt;
    const auto path = filePath(entries, Missing::Create);
    if (!checkFile(*path, shownPath(entries)))
        Write(entries, {});
    return Read(entries);
}

std::unique_ptr<QFile> SystemFolder::OpenForReading(const QStringList& entries) const
{
    if (!Open(false))
        return nullptr;
    const QString shown = shownPath(entries);
    const auto path = filePath(entries, Missing::Create);
    if (!checkFile(*path, shown))
        return nullptr;
    auto file = std::make_unique<QFile>(*path);
    if (!file->open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("%1: %2").arg(shown, file->errorString()));
    return file;
}

bool SystemFolder::HasFolder(const QStringList& entries) const
{
    if (!Open(false))
        return false;
    QString path = m_path;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!IsBareFileName(entries[i]))
            throw StorageError(QStringLiteral("\"%1\" is not a plain file name").arg(entries[i]));
        path += u'/' + entries[i];
        if (!folderAt(path, shownPath(entries.first(i + 1)), false))
            return false;
    }
    return true;
}

void SystemFolder::Remove(const QStringList& entries) const
{
    if (!Open(false))
        return;
    const QString shown = shownPath(entries);
    const auto path = filePath(entries, Missing::Answer);
    if (!path)
        return;
    // A link is removed itself, never what it points at.
    const QFileInfo info(*path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isDir() && !info.isSymLink())
        throw StorageError(QStringLiteral("%1 is not a plain file").arg(shown));
    if (!QFile::remove(*path))
        throw StorageError(QStringLiteral("%1 could not be removed").arg(shown));
}

void SystemFolder::RemoveAll() const
{
    const QFileInfo info(m_path);
    if (info.isSymLink()) {
        QFile::remove(m_path);
        return;
    }
    if (!info.isDir())
        return;
    // QDir::removeRecursively removes links themselves and does not descend into them.
    if (!QDir(m_path).removeRecursively())
        throw StorageError(QStringLiteral("The system folder could not be deleted"));
}

} // namespace Repositories
