#pragma once
// A take package (".wqn" take library, ".wqd" takes-and-images backup): one ZIP archive, every
// entry at its root under a bare file name: the take manifest "takes.xml", the image manifest
// "images.xml", and one file per take or image that has content. Written in memory and read from
// the package file itself; an accepted take is inflated into a user-only temporary file of its
// own (TakeTempFile), removed once nothing holds the take.
//
// A package comes from anywhere. Reading checks every entry before inflating one: a name that
// is not a bare file name (empty, a separator of either kind, "..", a drive, a control
// character), a link or other non-file, an encrypted entry, an unknown compression method, a
// name that occurs twice, or more entries than allowed refuse the whole package, naming the
// entry. Then the manifests are read, and only the entries they name are inflated, one at a time.
// Bytes are counted as they inflate, never taken from the headers' word, and reading stops at the
// per-take and total caps before an entry is held: a package costs a chunk of memory and the
// manifests and images it carries, however large its takes unpack. A manifest `filename` that is
// no bare file name drops its entry.
//
// Takes and images share the archive's one flat name space: a second entry of the same name and
// bytes is carried once; one with other bytes is left out and named in `Written::LeftOut`.

#include "core/types/ScheduleEnumerations.h"
#include "services/takes/TakeTempFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace Repositories {

class TakePackage {
public:
    TakePackage() = delete;

    struct Take {
        qint32 ID = 0;
        /// 0 when the manifest names no kind.
        Types::TakeTypes TakeType = Types::TakeTypes(0);
        QString Description;
        QString VisualText;
        /// The file name on the controller and the entry's name in the archive.
        QString FilePath;
        /// The bytes of a take downloaded for an export.
        QByteArray Data;
        bool IncludeInMerge = false;
        /// The bytes of a take read from a package.
        std::shared_ptr<const TakeTempFile> File;
    };

    struct Image {
        QString Description;
        QString FilePath;
        QByteArray Data;
        bool IsMicImage = false;
        bool IncludeInMerge = false;
    };

    struct Limits {
        qint64 MaxEntries = 20'000;
        /// The most one take or image may unpack to.
        qint64 MaxEntryBytes = qint64(512) * 1024 * 1024;
        qint64 MaxTotalBytes = qint64(4) * 1024 * 1024 * 1024;
        /// The archive limits of the console's settings (entries, the take cap, the total).
        static Limits FromSettings();
    };
    /// The largest manifest read (a real one lists thousands of files in a few megabytes).
    static constexpr qint64 MaxManifestBytes = qint64(64) * 1024 * 1024;
    /// Called after each file of the manifests, with how many are done out of how many.
    using Progress = std::function<void(qsizetype done, qsizetype files)>;

    struct Written {
        QByteArray Archive;
        /// File names left out: a later entry whose name an earlier one holds with other bytes,
        /// or a name that is no bare file name or is a manifest's.
        QStringList LeftOut;
    };

    struct Contents {
        std::optional<QString> LibraryName;
        QList<Take> Takes;
        QList<Image> Images;
    };

    static constexpr const char* TakeManifestName = "takes.xml";
    static constexpr const char* ImageManifestName = "images.xml";

    /// The take manifest: root `take_library` named `packageName`, one `take` per entry.
    static QByteArray BuildTakeManifest(const QString& packageName, const QList<Take>& takes);
    /// The image manifest: root `image_library`, one `image` per entry.
    static QByteArray BuildImageManifest(const QList<Image>& images);

    /// The package's archive bytes; a manifest only for a kind that has entries. Throws a
    /// StorageError when the archive cannot be made.
    static Written Write(const QString& packageName, const QList<Take>& takes, const QList<Image>& images);

    /// The takes (every one of the `forcedType` kind when given), each with its file's bytes in a
    /// temporary file (`File`), and, with `images`, the images of a package, each with its file's
    /// bytes (`Data`); manifest entries whose file is missing are dropped.
    /// Throws a StorageError: "No manifest in package", an unsafe or unreadable archive, a
    /// malformed take manifest or `id`, `type`, `is_chime`. Image failures are not thrown: the
    /// images read so far stay, without content and unselected.
    static Contents Read(QIODevice& archive, std::optional<Types::TakeTypes> forcedType, bool images, const Limits& limits,
                         const Progress& progress = {});
    /// The same over a package in memory.
    static Contents Read(const QByteArray& archive, std::optional<Types::TakeTypes> forcedType, bool images, const Limits& limits);
};

} // namespace Repositories
