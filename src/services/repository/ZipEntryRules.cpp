/*
 * Classifies a ZIP entry from its header fields alone, without touching its data: the file type
 * from the external attributes, readability from the flags and method, and a shortened name for
 * messages.
 */
#include "services/repository/ZipEntryRules.h"

#include <quazip/quazipfileinfo.h>

namespace Repositories {

namespace {

constexpr quint32 TypeMask = 0170000;
constexpr quint32 RegularType = 0100000;
constexpr quint32 FolderType = 0040000;
constexpr quint32 LinkType = 0120000;
constexpr quint16 EncryptedFlag = 0x1;
constexpr quint16 StoredMethod = 0;
constexpr quint16 DeflateMethod = 8;

} // namespace

ZipEntryRules::Kind ZipEntryRules::KindOf(const QuaZipFileInfo64& info)
{
    // The shift brings the Unix mode down to the low 16 bits: for a rw-r--r-- file, 0100644 masked
    // with 0170000 leaves 0100000, a plain file.
    switch ((info.externalAttr >> 16) & TypeMask) {
    case 0:
        return Kind::Unstated;
    case RegularType:
        return Kind::File;
    case FolderType:
        return Kind::Folder;
    case LinkType:
        return Kind::Link;
    default:
        return Kind::Other;
    }
}

std::optional<QString> ZipEntryRules::UnreadableWhy(const QuaZipFileInfo64& info)
{
    if (info.flags & EncryptedFlag)
        return QStringLiteral("is encrypted");
    if (info.method != StoredMethod && info.method != DeflateMethod)
        return QStringLiteral("is compressed with method %1, which the console does not read").arg(info.method);
    return std::nullopt;
}

QString ZipEntryRules::Shown(const QString& name)
{
    QString text = name.left(120);
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    // Tests the full name, since the cut text is never longer than 120: a name of 121 characters
    // shows 120 and the dots.
    return name.size() > 120 ? text + QStringLiteral("...") : text;
}

} // namespace Repositories
