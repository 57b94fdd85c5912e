#include "core/helpers/UserOnlyFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace Helpers::UserOnlyFiles {

bool Open(QSaveFile& file)
{
    // Unbuffered: a buffered QSaveFile takes a short write (a full disk) for success and commits
    // the truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The temporary file takes the old file's bits, or the umask's: narrowed before it holds a byte.
    if (!file.setPermissions(FilePermissions)) {
        file.cancelWriting();
        return false;
    }
    return true;
}

QString WriteAndCommit(QSaveFile& file, QByteArrayView bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.data() + written, bytes.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("the file could not be written whole") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString Write(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!Open(file))
        return file.errorString();
    return WriteAndCommit(file, bytes);
}

bool MakeFolder(const QString& folder)
{
    QStringList missing;
    QString at = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString& path : missing) {
        if (!QDir().mkdir(path, FolderPermissions) && !QFileInfo(path).isDir())
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace Helpers::UserOnlyFiles
