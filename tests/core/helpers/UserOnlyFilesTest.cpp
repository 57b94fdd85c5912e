// The files the console writes for a site (backups, reports, take libraries, EQ files) are the
// user's alone, whether new or replacing a file that others could read; a write that fails keeps
// the old file whole.

#include "core/helpers/UserOnlyFiles.h"

#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace UserOnlyFiles = Helpers::UserOnlyFiles;
using TestSupport::ModeOf;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(UserOnlyFilesTest, NewAndReplacedFilesAreReadableByTheUserAlone)
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("backup.jol"));
    EXPECT_EQ(UserOnlyFiles::Write(fresh, "<QIVMorvConfig/>"), QString());
    EXPECT_EQ(ModeOf(fresh), 0600);
    EXPECT_EQ(contentOf(fresh), "<QIVMorvConfig/>");

    const QString shared = folder.filePath(QStringLiteral("report.html"));
    {
        QFile file(shared);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther);
    EXPECT_EQ(UserOnlyFiles::Write(shared, "new"), QString());
    EXPECT_EQ(ModeOf(shared), 0600);
    EXPECT_EQ(contentOf(shared), "new");

    // A file that cannot be written says why and leaves nothing.
    const QString nowhere = folder.filePath(QStringLiteral("missing/eq.xml"));
    EXPECT_NE(UserOnlyFiles::Write(nowhere, "x"), QString());
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(UserOnlyFilesTest, MissingFoldersAreMadeUserOnlyAndPresentOnesKept)
{
    QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString deep = folder.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(UserOnlyFiles::MakeFolder(deep));
    EXPECT_EQ(ModeOf(folder.filePath(QStringLiteral("a"))), 0700);
    EXPECT_EQ(ModeOf(deep), 0700);
    EXPECT_EQ(ModeOf(folder.path()), 0705) << "a folder the user chose is left as it is";

    const QString file = folder.filePath(QStringLiteral("plain"));
    ASSERT_EQ(UserOnlyFiles::Write(file, "x"), QString());
    EXPECT_FALSE(UserOnlyFiles::MakeFolder(file)) << "a file is no folder";
    EXPECT_FALSE(UserOnlyFiles::MakeFolder(file + QStringLiteral("/below")));
}

} // namespace
