/*
 * Packs a system folder into a ZIP archive and unpacks such an archive into a folder, raising
 * failures as StorageError. Unpacking walks the archive twice: planArchive first turns the entries
 * into checked relative paths without writing, then unpackEntry writes them in the same order, so
 * a bad name in the last entry is found before the first file exists. The size limit is applied to
 * the declared sizes in the first walk and to the bytes really read in the second. Packing lists
 * the files, deflates them one by one into a QSaveFile and commits that last.
 */
#include "services/repository/SystemArchive.h"

#include "core/ConsoleSettings.h"
#include "core/helpers/UserOnlyFiles.h"
#include "logging/Logger.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"
#include "services/repository/ZipEntryRules.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>

namespace Repositories {

namespace {

constexpr qint64 ChunkSize = 1024 * 1024;
constexpr QFile::Permissions UserOnlyFolder = Helpers::UserOnlyFiles::FolderPermissions;
constexpr QFile::Permissions UserOnlyFile = Helpers::UserOnlyFiles::FilePermissions;

using Kind = ZipEntryRules::Kind;

QString shown(const QString& name) { return ZipEntryRules::Shown(name); }

// Ends the unpacking with an error naming the entry. `why` goes into the text as it is, so a
// caller that puts a name from the archive into it passes that name through shown first.
[[noreturn]] void refuse(const QString& name, const QString& why)
{
    // The two-argument arg fills both places at once, so a "%2" inside an entry name is not taken
    // for a place to fill.
    throw StorageError(QStringLiteral("The archive entry \"%1\" %2").arg(shown(name), why));
}

// One entry as unpackEntry needs it: Path is relative, separated by "/", without a slash at either
// end.
struct PlannedEntry {
    QString Path;
    bool Folder = false;
};

/// The entry's path inside the folder, when the entry is safe to unpack.
PlannedEntry planEntry(const QuaZipFileInfo64& info)
{
    const QString& raw = info.name;
    if (const auto why = ZipEntryRules::UnreadableWhy(info))
        refuse(raw, *why);
    const Kind kind = ZipEntryRules::KindOf(info);
    if (kind == Kind::Link)
        refuse(raw, QStringLiteral("is a link"));
    if (kind == Kind::Other)
        refuse(raw, QStringLiteral("is neither a file nor a folder"));

    // Backslashes become slashes before the checks, so that "a\..\b" is split and judged part by
    // part like "a/../b". The name "takes\one\" ends up as the folder "takes/one".
    QString name = raw;
    name.replace(u'\\', u'/');
    PlannedEntry entry;
    entry.Folder = kind == Kind::Folder || name.endsWith(u'/');
    if (name.endsWith(u'/'))
        name.chop(1);
    // A name of a single slash is empty after the chop above and is refused here; "//" still has a
    // slash left and counts as absolute.
    if (name.isEmpty())
        refuse(raw, QStringLiteral("has no name"));
    if (name.startsWith(u'/'))
        refuse(raw, QStringLiteral("names an absolute path"));
    const QStringList parts = name.split(u'/');
    for (const QString& part : parts) {
        if (!SystemFolder::IsBareFileName(part))
            refuse(raw, QStringLiteral("leaves the archive's folder or is no plain name (\"%1\")").arg(shown(part)));
    }
    entry.Path = parts.join(u'/');
    return entry;
}

/// Every entry's path, checked: in archive order.
QList<PlannedEntry> planArchive(QuaZip& zip, const SystemArchive::Limits& limits)
{
    const int count = zip.getEntriesCount();
    if (count < 0)
        throw StorageError(QStringLiteral("The archive's list of entries cannot be read"));
    if (count > limits.MaxEntries)
        throw StorageError(QStringLiteral("The archive holds %1 entries, more than the %2 allowed").arg(count).arg(limits.MaxEntries));
    // `files` and `folders` hold the paths planned so far, the folders including those implied by
    // a longer path. A path is never in both.
    QList<PlannedEntry> planned;
    QSet<QString> files;
    QSet<QString> folders;
    quint64 declared = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            throw StorageError(QStringLiteral("Entry %1 of the archive cannot be read").arg(planned.size() + 1));
        PlannedEntry entry = planEntry(info);
        const QStringList parts = entry.Path.split(u'/');
        // Visits the folders above the entry: for "takes/x/1.wav" these are "takes" and "takes/x".
        // A file planned at one of them could not also be a folder on disk.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString above = parts.first(i).join(u'/');
            if (files.contains(above))
                refuse(info.name, QStringLiteral("lies below the file \"%1\"").arg(shown(above)));
            folders.insert(above);
        }
        // A file may not reuse the path of a file or a folder, nor a folder that of a file. A
        // folder named twice, or named after its contents ("a/b", then "a/"), passes, since
        // makeFolders accepts a folder that exists.
        if (files.contains(entry.Path) || (!entry.Folder && folders.contains(entry.Path)))
            refuse(info.name, QStringLiteral("names a path that an earlier entry has already"));
        (entry.Folder ? folders : files).insert(entry.Path);
        if (!entry.Folder) {
            // This is only what the archive states about itself. It turns away an oversized
            // archive before anything is written; unpackEntry counts the real bytes again.
            declared += info.uncompressedSize;
            if (declared > quint64(limits.MaxUnpackedBytes))
                throw StorageError(QStringLiteral("The archive unpacks to more than the %1 bytes allowed").arg(limits.MaxUnpackedBytes));
        }
        planned.append(std::move(entry));
        if (planned.size() > limits.MaxEntries)
            throw StorageError(QStringLiteral("The archive holds more than the %1 entries allowed").arg(limits.MaxEntries));
    }
    // The walk stops both at the end of the list and on an error, and only the error code tells
    // the two apart.
    if (zip.getZipError() != UNZ_OK)
        throw StorageError(QStringLiteral("The archive's list of entries is damaged"));
    return planned;
}

/// Makes the folders of `relative` below `root` that are missing, user-only.
void makeFolders(const QString& root, const QString& relative)
{
    // Goes down one level at a time, so each folder made gets the user-only permissions. A link is
    // refused even when it leads to a folder, because files below it would land elsewhere.
    QString path = root;
    for (const QString& part : relative.split(u'/')) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            continue;
        if (info.exists() || info.isSymLink() || !QDir().mkdir(path, UserOnlyFolder))
            throw StorageError(QStringLiteral("%1: the folder could not be created").arg(shown(relative)));
    }
}

// Repeats the write until all bytes are taken, as a device may accept fewer than offered. A step
// of zero counts as a failure; otherwise the loop would not end.
void writeAll(QIODevice& out, const char* data, qint64 size, const QString& shownName)
{
    qint64 written = 0;
    while (written < size) {
        const qint64 step = out.write(data + written, size - written);
        if (step <= 0)
            throw StorageError(QStringLiteral("%1 could not be written: %2").arg(shownName, out.errorString()));
        written += step;
    }
}

// Writes the archive's current entry below `folder`. `unpacked` is the running total over all
// entries of one Unpack call, so the limit holds for the sum and not per file.
void unpackEntry(QuaZip& zip, const PlannedEntry& entry, const QString& folder, qint64& unpacked, const SystemArchive::Limits& limits)
{
    if (entry.Folder) {
        makeFolders(folder, entry.Path);
        return;
    }
    // Archives need not have entries for their folders, so the missing ones are made here. An
    // index of -1 means the file lies directly in the folder.
    const qsizetype slash = entry.Path.lastIndexOf(u'/');
    if (slash > 0)
        makeFolders(folder, entry.Path.first(slash));
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        refuse(entry.Path, QStringLiteral("cannot be read"));
    // NewOnly makes the open fail when the path is taken, so an entry never overwrites a file that
    // is there already.
    QFile out(folder + u'/' + entry.Path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, UserOnlyFile))
        throw StorageError(QStringLiteral("%1: %2").arg(shown(entry.Path), out.errorString()));
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0)
            refuse(entry.Path, QStringLiteral("is damaged"));
        if (read == 0)
            break;
        // Counted before the write: the chunk that crosses the limit is not written, while a total
        // of exactly the limit is allowed.
        unpacked += read;
        if (unpacked > limits.MaxUnpackedBytes)
            throw StorageError(QStringLiteral("The archive unpacks to more than the %1 bytes allowed").arg(limits.MaxUnpackedBytes));
        writeAll(out, buffer.constData(), read, shown(entry.Path));
    }
    // The checksum is compared when the entry is closed, so the error code has to be read after
    // this call.
    in.close();
    if (in.getZipError() != UNZ_OK)
        refuse(entry.Path, QStringLiteral("is damaged (its checksum does not match)"));
    // Brings out a failure of the last buffered write, which the destructor of the file would not
    // report.
    if (!out.flush())
        throw StorageError(QStringLiteral("%1 could not be written: %2").arg(shown(entry.Path), out.errorString()));
}

/// The files below `folder`, as paths relative to it, sorted; links are left out.
QStringList filesOf(const QString& folder)
{
    const QDir root(folder);
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = root.relativeFilePath(info.filePath());
        // Tested before isFile, which follows a link and would report its target. The iterator
        // does not descend into linked folders either. Folders are not collected, so an empty one
        // is missing from the archive.
        if (info.isSymLink()) {
            Logging::Logger::Warning("The link {Path} in a system folder is not exported", relative);
            continue;
        }
        if (info.isFile())
            files.append(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// Expects a path relative to the system folder with "/" as separator, as filesOf gives it;
// "takes/1.wav" matches, "old/takes/1.wav" does not. Write uses it to choose the compression.
bool SystemArchive::IsMediaEntry(const QString& relativePath)
{
    return relativePath.startsWith(QLatin1String("takes/")) || relativePath.startsWith(QLatin1String("images/"));
}

SystemArchive::Limits SystemArchive::Limits::FromSettings()
{
    const auto& settings = Helpers::ConsoleSettings::Current();
    return Limits{settings.MaxArchiveEntries(), settings.MaxArchiveUnpackedBytes()};
}

void SystemArchive::Write(const QString& folder, const QString& archivePath)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || folderInfo.isSymLink())
        throw StorageError(QStringLiteral("The system folder %1 does not exist").arg(folderInfo.fileName()));
    const QStringList files = filesOf(folder);
    qint64 total = 0;
    for (const QString& file : files)
        total += QFileInfo(folder + u'/' + file).size();

    // The data goes to a temporary file beside the target. An exception before the commit discards
    // it and leaves an earlier archive at that path as it was.
    QSaveFile out(archivePath);
    if (!Helpers::UserOnlyFiles::Open(out))
        throw StorageError(QStringLiteral("%1: %2").arg(archivePath, out.errorString()));
    {
        // The inner block ends the archive's life before the commit, since it writes through
        // `out`.
        QuaZip zip(&out);
        // The save file is committed below, never closed by the archive.
        zip.setAutoClose(false);
        zip.setUtf8Enabled(true);
        // Classic ZIP size fields have 32 bits, with 0xFFFFFFFF (4294967295) reserved as the Zip64
        // marker. The sum of the sizes is used because the choice is made once, before the first
        // entry.
        zip.setZip64Enabled(total >= qint64(0xFFFFFFFF));
        if (!zip.open(QuaZip::mdCreate))
            throw StorageError(QStringLiteral("%1: the archive cannot be started (%2)").arg(archivePath).arg(zip.getZipError()));
        QByteArray buffer(ChunkSize, Qt::Uninitialized);
        for (const QString& file : files) {
            const QString path = folder + u'/' + file;
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                throw StorageError(QStringLiteral("%1: %2").arg(file, in.errorString()));
            QuaZipFile entry(&zip);
            const bool media = IsMediaEntry(file);
            // Media files get Huffman coding without a search for repeated data, which gives up
            // size for speed. Both variants are ordinary deflate, so unpacking needs no
            // distinction.
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(file, path), nullptr, 0, Z_DEFLATED, media ? 1 : Z_DEFAULT_COMPRESSION, false,
                            -MAX_WBITS, DEF_MEM_LEVEL, media ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY))
                throw StorageError(QStringLiteral("%1: the archive entry cannot be started (%2)").arg(file).arg(entry.getZipError()));
            for (;;) {
                const qint64 read = in.read(buffer.data(), buffer.size());
                if (read < 0)
                    throw StorageError(QStringLiteral("%1 could not be read: %2").arg(file, in.errorString()));
                if (read == 0)
                    break;
                writeAll(entry, buffer.constData(), read, file);
            }
            entry.close();
            if (entry.getZipError() != ZIP_OK)
                throw StorageError(QStringLiteral("%1 could not be written into the archive (%2)").arg(file).arg(entry.getZipError()));
        }
        // Writes the central directory, without which the file is no readable archive; its failure
        // shows in the error code.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            throw StorageError(QStringLiteral("%1 could not be written (%2)").arg(archivePath).arg(zip.getZipError()));
    }
    if (!out.commit())
        throw StorageError(QStringLiteral("%1 could not be written: %2").arg(archivePath, out.errorString()));
}

// Expects `folder` to exist. A failure midway leaves the files written so far; the import's
// temporary work folder removes them.
void SystemArchive::Unpack(const QString& archivePath, const QString& folder, const Limits& limits)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        throw StorageError(QStringLiteral("%1 is not a ZIP archive").arg(QFileInfo(archivePath).fileName()));
    const QList<PlannedEntry> planned = planArchive(zip, limits);
    qint64 unpacked = 0;
    qsizetype index = 0;
    // Pairs each entry with its plan by position alone, so both walks must see the same order. The
    // check below catches a second walk that ended early.
    for (bool more = zip.goToFirstFile(); more && index < planned.size(); more = zip.goToNextFile())
        unpackEntry(zip, planned[index++], folder, unpacked, limits);
    if (index != planned.size() || zip.getZipError() != UNZ_OK)
        throw StorageError(QStringLiteral("The archive's list of entries is damaged"));
}

} // namespace Repositories
