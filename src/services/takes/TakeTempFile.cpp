#include "services/takes/TakeTempFile.h"

#include "core/helpers/UserOnlyFiles.h"
#include "services/contexts/StorageError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace Repositories {

namespace {

[[noreturn]] void cannotWrite(const QFileDevice& file)
{
    throw StorageError(QStringLiteral("A take cannot be written into the temporary folder: %1").arg(file.errorString()));
}

} // namespace

TakeTempFile::TakeTempFile() : m_writing(std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("take-XXXXXX"))))
{
    // Created 0600 already; said again so that no umask or platform default widens it.
    if (!m_writing->open())
        cannotWrite(*m_writing);
    if (!m_writing->setPermissions(Helpers::UserOnlyFiles::FilePermissions))
        cannotWrite(*m_writing); // removed with m_writing, which still removes its file
    m_writing->setAutoRemove(false);
    m_path = m_writing->fileName();
}

TakeTempFile::~TakeTempFile()
{
    m_writing.reset();
    QFile::remove(m_path);
}

void TakeTempFile::Append(const char* data, qint64 size)
{
    if (!m_writing)
        throw StorageError(QStringLiteral("A take's temporary file was written after it was finished"));
    if (m_writing->write(data, size) != size)
        cannotWrite(*m_writing);
    m_size += size;
}

void TakeTempFile::Finish()
{
    if (!m_writing)
        return;
    if (!m_writing->flush())
        cannotWrite(*m_writing);
    m_writing.reset();
}

QByteArray TakeTempFile::ReadAll() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace Repositories
