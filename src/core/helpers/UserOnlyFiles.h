#pragma once
// Files and folders that only this user may read: everything the console writes that can hold a
// credential or a site's configuration (settings, systems, backups, take libraries, reports, EQ
// files). A file is written whole through QSaveFile (a failure leaves the old one as it was) and
// is user-only from the moment it has content; an existing file keeps no wider bits either.

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace Helpers::UserOnlyFiles {

inline constexpr QFileDevice::Permissions FilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions FolderPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

/// Opens `file` (a QSaveFile not yet open) for writing, unbuffered, and makes its content
/// user-only before anything is written; false with the file's errorString when it cannot.
bool Open(QSaveFile& file);
/// Writes all of `bytes` into an open `file` and commits it; the reason when it could not (the
/// file is then discarded), empty when it worked.
QString WriteAndCommit(QSaveFile& file, QByteArrayView bytes);
/// Replaces `path` with `bytes`, user-only; the reason when it could not, empty when it worked.
QString Write(const QString& path, QByteArrayView bytes);
/// Makes `folder` and the folders it lacks, each user-only (those already there are left as
/// they are); false when it is not a folder afterwards.
bool MakeFolder(const QString& folder);

} // namespace Helpers::UserOnlyFiles
