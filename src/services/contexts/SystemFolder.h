#pragma once
// One system's folder, "systems"/<id> under the local data folder (<id> the system's GUID in its
// lower-case hyphenated form), and the rules every writer of it keeps, since the configuration it
// holds carries passwords:
// - folders are made user-only (0700) and files are written user-only (0600);
// - a file is replaced whole or not at all (QSaveFile): a full disk or a crash leaves the earlier
//   file as it was;
// - a path is given as its entries (folders, then the file), each a bare file name: an entry with a
//   separator, "..", a drive or a control character is refused, so nothing lands outside the folder;
// - a symbolic link or another kind of file where a folder or a plain file is expected is an error,
//   never followed: a file is neither read nor written through a link.
// Reads create nothing (except ReadOrCreate, which says so). A value; every member may be called
// from any thread, and each failure is a StorageError naming the entry path.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

namespace Repositories {

class SystemFolder {
public:
    static constexpr const char* SystemsFolderName = "systems";
    /// The text of a save that finds no folder to write into.
    static constexpr const char* CreateFailedText = "Could not create system folder";

    /// The folder of `uid` under the local data folder as it is now (LocalDataFolder::Path()).
    explicit SystemFolder(const QUuid& uid);
    SystemFolder(const QUuid& uid, const QString& localDataPath);

    /// The folder's absolute path, existing or not.
    const QString& Path() const { return m_path; }
    /// The folder's name: the GUID's text.
    static QString FolderName(const QUuid& uid);

    /// With `create`, makes the local data folder, "systems" and this folder where missing and
    /// answers the path (StorageError "Could not create system folder" when it cannot). Without,
    /// the path when the folder exists, else nothing; it creates nothing.
    std::optional<QString> Open(bool create) const;

    /// Writes `bytes` as the file the entries name, making the folder and the folders on the way
    /// where missing.
    void Write(const QStringList& entries, QByteArrayView bytes) const;
    /// The file's bytes; nothing when the system folder, a folder on the way or the file is missing.
    std::optional<QByteArray> Read(const QStringList& entries) const;
    /// Inside an existing system folder: the file's bytes, making the folders on the way and the
    /// file itself (empty) where missing. Nothing without the system folder.
    std::optional<QByteArray> ReadOrCreate(const QStringList& entries) const;
    /// The file opened for reading from its start; null when the system folder, a folder on the way
    /// or the file is missing. Makes the folders on the way inside an existing system folder.
    std::unique_ptr<QFile> OpenForReading(const QStringList& entries) const;
    /// Whether the folder the entries name exists (as a real folder) in the system folder.
    bool HasFolder(const QStringList& entries) const;
    /// Removes the file when it is there.
    void Remove(const QStringList& entries) const;
    /// Deletes the folder with everything in it; nothing when it is missing.
    void RemoveAll() const;

    /// The folder "systems" of the local data folder, made (user-only, with the local data folder)
    /// when missing; a StorageError when it cannot be, or is a link or a file.
    static QString OpenSystemsFolder(const QString& localDataPath);

    /// Whether `name` can be used as one entry: not empty, not "." or "..", without "/", "\",
    /// ":" (a drive), ".." or control characters.
    static bool IsBareFileName(const QString& name);

private:
    enum class Missing { Answer, Create };
    /// The file path of `entries` below the folder, its folders checked (and made with
    /// Missing::Create); nothing when a folder on the way is missing.
    std::optional<QString> filePath(const QStringList& entries, Missing folders) const;
    /// Refuses what is no plain file (a link, a folder, a device); false when nothing is there.
    bool checkFile(const QString& path, const QString& shown) const;
    static QString shownPath(const QStringList& entries);

    QString m_localDataPath;
    QString m_path;
};

} // namespace Repositories
