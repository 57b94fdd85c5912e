#pragma once
// A system folder as a ZIP archive (".wqr"): one entry per file of the folder and of its
// subfolders, named by its path relative to the folder with "/" between the parts ("morv.json",
// "takes/chime.wav"), deflated; the folders themselves are no entries.
//
// Writing replaces the target whole or not at all (QSaveFile) and makes it user-only, as the
// system folder is: the configuration carries passwords. Links in the folder are left out, never
// followed.
//
// Unpacking takes an archive from anywhere, so the whole archive is checked before the first byte
// is written, and refused as a whole when any entry is unsafe: a name that is absolute, empty,
// has a drive, a "." or ".." part, a control character, or reaches the same path twice (a "\" is
// read as a separator, as archives made on Windows have it); a link or any other entry that is
// neither a file nor a folder; an encrypted entry or one of a compression method other than
// stored or deflate; more entries or more bytes than the limits allow. The bytes are counted as
// they are unpacked, not taken from the archive's word, and each entry's checksum is checked.
// Files are created new (never through something already there) and user-only.
//
// Pure functions of paths, callable from any thread; every failure is a StorageError naming the
// archive entry or the file.

#include <QString>
#include <QtGlobal>

namespace Repositories {

class SystemArchive {
public:
    SystemArchive() = delete;

    struct Limits {
        qint64 MaxEntries = 20'000;
        qint64 MaxUnpackedBytes = qint64(4) * 1024 * 1024 * 1024;
        /// The limits of the console's settings (Helpers::ConsoleSettings::Current()).
        static Limits FromSettings();
    };

    /// Whether an entry is deflated with Huffman coding alone: the recorded messages and images,
    /// which make most of an archive's bytes and shrink by a few percent at any level, so the
    /// fastest way to deflate them wins (twice the speed of level 1); the configuration files get
    /// the default level.
    static bool IsMediaEntry(const QString& relativePath);

    /// Writes the folder's files into a new archive at `archivePath`, replacing what is there.
    static void Write(const QString& folder, const QString& archivePath);
    /// Unpacks the archive at `archivePath` into `folder`, an existing empty folder. What the
    /// entries' headers tell is checked before anything is written; what only the unpacking shows
    /// (more bytes than the limit, a bad checksum) and a failure to write leave what was unpacked
    /// so far in `folder`, for the caller to remove with it.
    static void Unpack(const QString& archivePath, const QString& folder, const Limits& limits);
};

} // namespace Repositories
