#pragma once
// The permission bits of a file or folder as the system keeps them, for the tests that check
// what other local users could read.

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace TestSupport {

/// The permission bits of `path` itself (a link is not followed), or -1 when it is missing.
inline int ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace TestSupport
