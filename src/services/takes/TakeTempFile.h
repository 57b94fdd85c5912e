#pragma once
// The bytes of one accepted take of a package, inflated into a user-only (0600) temporary file of
// the temp folder rather than held in memory: a take unpacks to hundreds of megabytes. The file is
// removed with the object, so it lasts as long as the last hold on the take (the importer's list,
// a pending upload) and no longer, whether the import ends, fails or is cancelled.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QTemporaryFile;

namespace Repositories {

class TakeTempFile {
public:
    /// Makes an empty user-only file, open for Append; throws a StorageError when it cannot.
    TakeTempFile();
    ~TakeTempFile();
    TakeTempFile(const TakeTempFile&) = delete;
    TakeTempFile& operator=(const TakeTempFile&) = delete;

    /// Adds bytes at the end; throws a StorageError when they cannot be written.
    void Append(const char* data, qint64 size);
    /// Closes the file for writing; throws a StorageError when it cannot be flushed.
    void Finish();

    const QString& Path() const { return m_path; }
    qint64 Size() const { return m_size; }
    /// The whole file, empty when it cannot be read (for playing one take).
    QByteArray ReadAll() const;

private:
    std::unique_ptr<QTemporaryFile> m_writing;
    QString m_path;
    qint64 m_size = 0;
};

} // namespace Repositories
