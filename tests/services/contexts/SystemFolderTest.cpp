#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"
#include "support/LocalDataFixture.h"

#include <QDir>
#include <QDirIterator>


using Repositories::StorageError;
using Repositories::SystemFolder;

namespace {

const QUuid SiteId = QUuid::fromString(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));

class SystemFolderTest : public TestSupport::LocalDataFixture {
protected:
    SystemFolder folder{SiteId};
    QString systems() const { return localData() + QStringLiteral("/systems"); }
    /// Every path under the local data folder, relative to it.
    QStringList everything() const
    {
        QStringList found;
        QDirIterator it(localData(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(localData()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
};

TEST_F(SystemFolderTest, TheFolderIsNamedByTheLowerCaseGuid)
{
    EXPECT_EQ(folder.Path(), systems() + QStringLiteral("/6f9619ff-8b86-d011-b42d-00c04fc964ff"));
}

TEST_F(SystemFolderTest, ReadingAMissingFolderCreatesNothing)
{
    EXPECT_FALSE(folder.Open(false));
    EXPECT_FALSE(folder.Read({QStringLiteral("morv.json")}));
    EXPECT_FALSE(folder.ReadOrCreate({QStringLiteral("images"), QStringLiteral("a.png")}));
    EXPECT_EQ(folder.OpenForReading({QStringLiteral("takes"), QStringLiteral("a.wav")}), nullptr);
    EXPECT_FALSE(folder.HasFolder({QStringLiteral("takes")}));
    folder.Remove({QStringLiteral("skerritedSystem.json")});
    folder.RemoveAll();
    EXPECT_TRUE(everything().isEmpty()) << everything().join(u' ').toStdString();
}

TEST_F(SystemFolderTest, TheFirstWriteMakesTheTreeUserOnly)
{
    folder.Write({QStringLiteral("images"), QStringLiteral("templates"), QStringLiteral("7.png")}, "PNG");
    EXPECT_EQ(contentsOf(folder.Path() + QStringLiteral("/images/templates/7.png")), "PNG");
    for (const QString& path : {systems(), folder.Path(), folder.Path() + QStringLiteral("/images"),
                                folder.Path() + QStringLiteral("/images/templates")})
        EXPECT_EQ(modeOf(path), 0700) << path.toStdString();
    EXPECT_EQ(modeOf(folder.Path() + QStringLiteral("/images/templates/7.png")), 0600);

    // A replacement stays user-only, and a file left readable by others is closed again.
    QFile::setPermissions(folder.Path() + QStringLiteral("/images/templates/7.png"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    folder.Write({QStringLiteral("images"), QStringLiteral("templates"), QStringLiteral("7.png")}, "PNG2");
    EXPECT_EQ(modeOf(folder.Path() + QStringLiteral("/images/templates/7.png")), 0600);
    EXPECT_EQ(*folder.Read({QStringLiteral("images"), QStringLiteral("templates"), QStringLiteral("7.png")}), "PNG2");
}

TEST_F(SystemFolderTest, AFailingWriteLeavesThePreviousFileWhole)
{
    folder.Write({QStringLiteral("morv.json")}, "{\"UId\":\"earlier\"}");
    bool threw = false;
    try {
        const TestSupport::FileSizeLimit fullDisk(64);
        folder.Write({QStringLiteral("morv.json")}, QByteArray(4096, 'x'));
    } catch (const StorageError& error) {
        threw = true;
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("morv.json could not be written"))) << error.what();
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(*folder.Read({QStringLiteral("morv.json")}), "{\"UId\":\"earlier\"}");
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("morv.json")});
}

TEST_F(SystemFolderTest, OnlyBareFileNamesAreEntries)
{
    const QString hostile[] = {QStringLiteral("../x.wav"), QStringLiteral("a/b.wav"), QStringLiteral("a\\b.wav"),
                               QStringLiteral(".."), QStringLiteral("."), QString(), QStringLiteral("  "),
                               QStringLiteral("C:x.wav"), QStringLiteral("/etc/passwd"), QStringLiteral("x\n.wav"),
                               QStringLiteral("x\x01.wav")};
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(SystemFolder::IsBareFileName(name));
        EXPECT_THROW(folder.Write({QStringLiteral("takes"), name}, "RIFF"), StorageError);
        EXPECT_THROW(folder.Read({QStringLiteral("takes"), name}), StorageError);
    }
    EXPECT_TRUE(SystemFolder::IsBareFileName(QStringLiteral("Fire alarm 1.wav")));
    // Only the system folder the first write made (it is made before the entries are looked at).
    EXPECT_EQ(everything(), QStringList({QStringLiteral("systems"), QStringLiteral("systems/") + SystemFolder::FolderName(SiteId)}));
}

TEST_F(SystemFolderTest, LinksAndWrongKindsAreNeverFollowed)
{
    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/secret");
    writeRaw(target, "kept");
    folder.Open(true);

    // A link where a file belongs: neither written through nor read.
    ASSERT_TRUE(QFile::link(target, folder.Path() + QStringLiteral("/morv.json")));
    EXPECT_THROW(folder.Write({QStringLiteral("morv.json")}, "{}"), StorageError);
    EXPECT_THROW(folder.Read({QStringLiteral("morv.json")}), StorageError);
    // A link where a folder belongs.
    ASSERT_TRUE(QFile::link(outside.path(), folder.Path() + QStringLiteral("/takes")));
    EXPECT_THROW(folder.Write({QStringLiteral("takes"), QStringLiteral("secret")}, "x"), StorageError);
    EXPECT_THROW(folder.Read({QStringLiteral("takes"), QStringLiteral("secret")}), StorageError);
    EXPECT_EQ(contentsOf(target), "kept");
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("secret")});

    // A file where a folder belongs, and a folder where a file belongs.
    writeRaw(folder.Path() + QStringLiteral("/images"), "not a folder");
    EXPECT_THROW(folder.Write({QStringLiteral("images"), QStringLiteral("a.png")}, "x"), StorageError);
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("settings.json")));
    EXPECT_THROW(folder.Write({QStringLiteral("settings.json")}, "{}"), StorageError);
    EXPECT_THROW(folder.Read({QStringLiteral("settings.json")}), StorageError);

    // Removing a link removes the link alone.
    folder.Remove({QStringLiteral("morv.json")});
    EXPECT_FALSE(QFileInfo(folder.Path() + QStringLiteral("/morv.json")).isSymLink());
    folder.RemoveAll();
    EXPECT_FALSE(QFileInfo::exists(folder.Path()));
    EXPECT_EQ(contentsOf(target), "kept");
}

TEST_F(SystemFolderTest, ReadOrCreateLeavesAnEmptyFileInAnExistingFolder)
{
    folder.Open(true);
    EXPECT_EQ(*folder.ReadOrCreate({QStringLiteral("images"), QStringLiteral("missing.png")}), QByteArray());
    EXPECT_TRUE(QFileInfo(folder.Path() + QStringLiteral("/images/missing.png")).isFile());
    EXPECT_EQ(modeOf(folder.Path() + QStringLiteral("/images/missing.png")), 0600);
}

} // namespace
