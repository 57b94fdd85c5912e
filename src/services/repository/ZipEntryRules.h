#pragma once
// What the console reads of a ZIP entry before it trusts it, for every archive it opens (system
// archives, take packages): the Unix file type its external attributes state, whether its data is
// readable at all, and its name as an error text may show it.

#include <QString>
#include <QtGlobal>

#include <optional>

struct QuaZipFileInfo64;

namespace Repositories {

class ZipEntryRules {
public:
    ZipEntryRules() = delete;

    /// The Unix file type in the upper half of an entry's external attributes.
    enum class Kind {
        Unstated, ///< 0: an archive made on another system says nothing.
        File,
        Folder,
        Link,
        Other,
    };
    static Kind KindOf(const QuaZipFileInfo64& info);

    /// Why the entry's data cannot be read ("is encrypted", an unknown compression method), or
    /// nothing when it can.
    static std::optional<QString> UnreadableWhy(const QuaZipFileInfo64& info);

    /// The external attributes of a plain file readable by all (rw-r--r--).
    static constexpr quint32 PlainFileAttributes = (0100000u | 0644u) << 16;

    /// A name as it may be shown: control characters as "?", at most 120 characters.
    static QString Shown(const QString& name);
};

} // namespace Repositories
