/*
 * Builds archives of stored systems, runs them through the repository and checks what ends up on
 * disk. Systems are written straight into the data folder, exported with SaveSystemAsync and read
 * back with LoadSystemFileAsync; malformed archives are put together entry by entry with writeZip.
 * Most checks take a treeOf snapshot before the call and compare it afterwards, so a stray or
 * changed file shows without being named. The refusal texts are checked on SystemArchive::Unpack
 * directly, because the repository turns a refusal into a null context.
 */
#include "services/repository/RepositoryFixture.h"

#include "services/contexts/LocalDataFolder.h"
#include "services/repository/SystemArchive.h"
#include "support/FakeSettings.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace {

/// One entry of an archive a test builds: a file (bytes), a folder (a name ending in "/"), or
/// anything its attributes say.
struct Entry {
    QString Name;
    QByteArray Bytes;
    /// The Unix mode in the upper half of the external attributes; 0 leaves the default.
    quint32 UnixMode = 0;
    // Null writes the entry unencrypted.
    const char* Password = nullptr;
};

// Writes the entries in the given order and does not check their names, so duplicates and names
// that climb out of the folder reach the archive as they are. The ASSERT macros need a void
// function, and a failing one leaves only this helper: the calling test goes on.
void writeZip(const QString& path, const QList<Entry>& entries, int method = Z_DEFLATED)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const Entry& entry : entries) {
        QuaZipNewInfo info(entry.Name);
        // The shift puts the mode into the upper 16 bits: 0120777 is 0xA1FF, which gives
        // 0xA1FF0000.
        if (entry.UnixMode)
            info.externalAttr = entry.UnixMode << 16;
        QuaZipFile file(&zip);
        // ZIP encryption puts a check value taken from the checksum ahead of the data, so the
        // checksum must be known before the entry is opened.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(entry.Bytes.constData()), uInt(entry.Bytes.size())));
        // Method 0 goes with level 0 and stores the bytes unchanged, which the damaged entry test
        // relies on to find a data byte in the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, info, entry.Password, crc, method, method ? Z_DEFAULT_COMPRESSION : 0));
        file.write(entry.Bytes);
        file.close();
        ASSERT_EQ(file.getZipError(), ZIP_OK);
    }
    // Closing writes the central directory, so an archive is complete, and its error code final,
    // only after this call.
    zip.close();
    ASSERT_EQ(zip.getZipError(), ZIP_OK);
}

// The fixed seed gives the same bytes on every run, and a shorter result is the beginning of a
// longer one. The size must be a multiple of 4: 1000 bytes are filled as 250 words, while a
// remainder would stay uninitialized.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

class RepositoryArchiveTest : public TestSupport::RepositoryFixture {
protected:
    /// A stored system as a console leaves it, with media in its subfolders.
    void storeFullSystem(const QUuid& id)
    {
        storeSystem(id, QStringLiteral("Offline"), QStringLiteral("Stage"));
        const QString folder = Repositories::SystemFolder::FolderName(id);
        writeFile(folder + QStringLiteral("/settings.json"), "{\"SoundcardType\":3}");
        writeFile(folder + QStringLiteral("/images/logo.png"), randomBytes(4096));
        writeFile(folder + QStringLiteral("/images/templates/3.png"), randomBytes(1000));
        writeFile(folder + QStringLiteral("/images/templates/3_vertical.png"), randomBytes(1200));
        writeFile(folder + QStringLiteral("/takes/chime.wav"), randomBytes(300'000));
        // A file of zero bytes has to come back as a file too, not vanish on the way.
        writeFile(folder + QStringLiteral("/takes/empty.wav"), QByteArray());
        writeFile(folder + QStringLiteral("/currentTotal.xml"), "<a/>");
    }
    QString archivePath(const QString& name = QStringLiteral("site.wqr")) const { return m_outside.filePath(name); }
    // Gives null when the repository does not take the archive; the tests tell refusal from
    // success by that alone.
    std::shared_ptr<Repositories::IMorvContext> import(const QString& path)
    {
        return TestSupport::awaitTask(repository->LoadSystemFileAsync(path), std::chrono::seconds(60));
    }
    void exportSystem(const QUuid& id, const QString& path)
    {
        // A StorageError of the export comes out of this wait, which the failure test relies on.
        TestSupport::awaitTask(repository->SaveSystemAsync(id, path), std::chrono::seconds(60));
    }
    /// Entries of "systems" that an import may have left (work folders).
    QStringList leftovers() const { return QDir(systemsPath()).entryList({QStringLiteral("import-*")}, QDir::AllEntries | QDir::Hidden); }

    // Archives lie here and not below "systems", so that writing one does not disturb the
    // snapshots and listings of that folder.
    QTemporaryDir m_outside;
};

} // namespace

// Export, then import into a clean data folder: the same files, byte for byte, under the same
// identifier; the archive is the user's alone. A link in the folder is not followed.
TEST_F(RepositoryArchiveTest, ExportThenImportGivesTheSameFiles)
{
    storeFullSystem(A);
    QFile::link(QStringLiteral("/etc/hostname"), folderOf(A) + QStringLiteral("/images/elsewhere.png"));
    // The snapshot holds the link as well, as "-> " and its target, which is why its key is taken
    // out again before the comparison.
    const auto expected = treeOf(folderOf(A));
    exportSystem(A, archivePath());
    EXPECT_EQ(modeOf(archivePath()), 0600);

    QTemporaryDir otherConsole;
    // A is still stored in the first data folder and would be refused there as known. The import
    // has to see the new folder, so the variable is set between export and import.
    qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(otherConsole.path()));
    const auto imported = import(archivePath());
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->Uid(), A);
    EXPECT_EQ(imported->DisplayString(), QStringLiteral("Stage"));
    EXPECT_TRUE(imported->Loaded());
    const QString folder = otherConsole.path() + QStringLiteral("/systems/") + Repositories::SystemFolder::FolderName(A);
    auto unpacked = treeOf(folder);
    auto wanted = expected;
    wanted.remove(QStringLiteral("images/elsewhere.png"));
    // Folders are keys of their own in the tree, such as "images/templates/", so the comparison
    // covers the folder structure as well as the files.
    EXPECT_EQ(unpacked, wanted);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(folder + QStringLiteral("/takes/chime.wav")), 0600);
    EXPECT_TRUE(QDir(otherConsole.path() + QStringLiteral("/systems")).entryList({QStringLiteral("import-*")}, QDir::AllEntries).isEmpty());
}

// A known system is not imported: none, and its folder stays as it is. A record without an
// identifier is imported under a new one.
TEST_F(RepositoryArchiveTest, AKnownSystemIsRefusedAndOneWithoutIdentifierGetsANewOne)
{
    storeFullSystem(A);
    exportSystem(A, archivePath());
    // The edit comes after the export, so folder and archive differ: an import that unpacked over
    // the folder would bring back the 300,000 bytes and change the tree.
    writeFile(Repositories::SystemFolder::FolderName(A) + QStringLiteral("/takes/chime.wav"), "edited here");
    const auto before = treeOf(systemsPath());
    EXPECT_EQ(import(archivePath()), nullptr);
    EXPECT_EQ(treeOf(systemsPath()), before);

    Model::Morv record = Repositories::StoredSystem::DefaultRecord();
    writeZip(archivePath(QStringLiteral("anonymous.wqr")),
             {{QStringLiteral("morv.json"), Model::Json::Write(record)}, {QStringLiteral("takes/a.wav"), "wav"}});
    const auto imported = import(archivePath(QStringLiteral("anonymous.wqr")));
    ASSERT_TRUE(imported);
    EXPECT_NE(imported->Uid(), A);
    EXPECT_FALSE(imported->Uid().isNull());
    EXPECT_EQ(contentsOf(folderOf(imported->Uid()) + QStringLiteral("/takes/a.wav")), "wav");
    EXPECT_TRUE(leftovers().isEmpty());
    settle();
    EXPECT_TRUE(errors.isEmpty());
}

// What is no system archive gives none, reports nothing, and leaves nothing behind.
TEST_F(RepositoryArchiveTest, WhatIsNoSystemArchiveGivesNone)
{
    const struct {
        const char* Name;
        // Puts the case's file at the given path; the first case leaves the path empty.
        std::function<void(const QString&)> Make;
    } cases[] = {
        {"no file", [](const QString&) {}},
        {"an empty file", [](const QString& path) { writeRaw(path, {}); }},
        {"text", [](const QString& path) { writeRaw(path, "morv.json"); }},
        {"a ZIP without morv.json", [](const QString& path) { writeZip(path, {{QStringLiteral("settings.json"), "{}"}}); }},
        {"morv.json below a folder", [](const QString& path) { writeZip(path, {{QStringLiteral("site/morv.json"), "{}"}}); }},
        {"an empty morv.json", [](const QString& path) { writeZip(path, {{QStringLiteral("morv.json"), ""}}); }},
        {"morv.json null", [](const QString& path) { writeZip(path, {{QStringLiteral("morv.json"), "null"}}); }},
        {"morv.json that does not read", [](const QString& path) { writeZip(path, {{QStringLiteral("morv.json"), "{\"UId\": 5}"}}); }},
        {"morv.json a folder", [](const QString& path) { writeZip(path, {{QStringLiteral("morv.json/"), {}}}); }},
    };
    // The folder exists before the first import, so the listing below starts from a real, empty
    // folder.
    QDir().mkpath(systemsPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = archivePath(QString::fromLatin1(c.Name) + QStringLiteral(".wqr"));
        c.Make(path);
        EXPECT_EQ(import(path), nullptr);
        EXPECT_TRUE(QDir(systemsPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    settle();
    EXPECT_TRUE(errors.isEmpty());
}

// A hostile archive is refused as a whole: none, nothing written anywhere, no work folder left.
TEST_F(RepositoryArchiveTest, HostileArchivesAreRefusedAsAWhole)
{
    TestSupport::FakeSettings settings;
    // Counts morv.json too: the case with six more entries has 7 and goes over the limit by one.
    settings->SetMaxArchiveEntries(6);
    // The two files of 60,000 bytes each fit alone; only their sum of 120,000 passes the limit, so
    // the case needs a running total.
    settings->SetMaxArchiveUnpackedBytes(100'000);
    const QByteArray morv = Model::Json::Write(Repositories::StoredSystem::DefaultRecord());
    // Goes first in every case, so that no archive is refused merely for lacking a configuration.
    const Entry config{QStringLiteral("morv.json"), morv};
    const struct {
        const char* Name;
        // Modes are octal Unix modes with the file type in front: 0120777 is a symbolic link,
        // whose bytes are its target, and 0010644 is a named pipe.
        QList<Entry> Entries;
    } cases[] = {
        {"a parent step", {config, {QStringLiteral("../escaped.txt"), "x"}}},
        {"a parent step inside", {config, {QStringLiteral("takes/../../escaped.txt"), "x"}}},
        {"a parent step with backslashes", {config, {QStringLiteral("takes\\..\\..\\escaped.txt"), "x"}}},
        {"an absolute name", {config, {m_outside.filePath(QStringLiteral("escaped.txt")), "x"}}},
        {"a drive", {config, {QStringLiteral("C:/escaped.txt"), "x"}}},
        {"a dot part", {config, {QStringLiteral("takes/./a.wav"), "x"}}},
        {"an empty part", {config, {QStringLiteral("takes//a.wav"), "x"}}},
        {"a control character", {config, {QStringLiteral("takes/a\nb.wav"), "x"}}},
        {"a link", {config, {QStringLiteral("images/link.png"), m_outside.filePath(QStringLiteral("escaped.txt")).toUtf8(), 0120777}}},
        {"a device", {config, {QStringLiteral("images/fifo"), {}, 0010644}}},
        {"the same name twice", {config, {QStringLiteral("takes/a.wav"), "1"}, {QStringLiteral("takes/a.wav"), "2"}}},
        {"a file below a file", {config, {QStringLiteral("takes"), "1"}, {QStringLiteral("takes/a.wav"), "2"}}},
        {"a file where a folder was", {config, {QStringLiteral("takes/a.wav"), "1"}, {QStringLiteral("takes"), "2"}}},
        {"an encrypted entry", {config, {QStringLiteral("takes/a.wav"), "secret", 0, "password"}}},
        {"too many entries", {config, {"1", "x"}, {"2", "x"}, {"3", "x"}, {"4", "x"}, {"5", "x"}, {"6", "x"}}},
        {"too many bytes", {config, {QStringLiteral("takes/a.wav"), randomBytes(60'000)}, {QStringLiteral("takes/b.wav"), randomBytes(60'000)}}},
    };
    QDir().mkpath(systemsPath());
    const auto outsideBefore = treeOf(m_outside.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = archivePath(QStringLiteral("hostile.wqr"));
        QFile::remove(path);
        writeZip(path, c.Entries);
        // Taken after the archive is written, since the archive lies in the same folder and would
        // otherwise count as a change.
        auto before = treeOf(m_outside.path());
        EXPECT_EQ(import(path), nullptr);
        EXPECT_EQ(treeOf(m_outside.path()), before);
        // From a work folder directly below "systems", both "../escaped.txt" and
        // "takes/../../escaped.txt" would land here; the next check looks one level higher.
        EXPECT_TRUE(QDir(systemsPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(localData() + QStringLiteral("/escaped.txt")));
    }
    // The absolute name and the target of the link both point at this path.
    EXPECT_FALSE(QFileInfo::exists(m_outside.filePath(QStringLiteral("escaped.txt"))));
    settle();
    EXPECT_TRUE(errors.isEmpty());
}

// Each refusal names the entry; a damaged entry is found by its checksum while unpacking.
TEST_F(RepositoryArchiveTest, RefusalsNameTheEntry)
{
    const QString path = archivePath();
    // Gives the message of the refusal, or an empty string when the archive unpacks. Each call
    // writes the archive anew and unpacks into a fresh folder, so no call meets files of an
    // earlier one.
    const auto refusal = [&](const QList<Entry>& entries, int method = Z_DEFLATED) -> std::string {
        QFile::remove(path);
        writeZip(path, entries, method);
        QTemporaryDir into;
        try {
            Repositories::SystemArchive::Unpack(path, into.path(), {});
        } catch (const Repositories::StorageError& error) {
            return error.message().toStdString();
        }
        return {};
    };
    EXPECT_EQ(refusal({{QStringLiteral("../x"), "x"}}),
              "The archive entry \"../x\" leaves the archive's folder or is no plain name (\"..\")");
    EXPECT_EQ(refusal({{QStringLiteral("images/link.png"), "/etc/passwd", 0120777}}), "The archive entry \"images/link.png\" is a link");
    EXPECT_EQ(refusal({{QStringLiteral("a"), "1"}, {QStringLiteral("a/b"), "2"}}), "The archive entry \"a/b\" lies below the file \"a\"");
    // The counterpart to the refusals: a plain entry passes.
    EXPECT_EQ(refusal({{QStringLiteral("morv.json"), "{}"}}), "");

    // A stored entry whose bytes were changed after it was written.
    writeZip(path, {{QStringLiteral("takes/a.wav"), QByteArray(64, 'a')}}, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // A local file header has 30 fixed bytes, then the name and an extra field, whose lengths
    // stand little-endian at offsets 26 and 28. "takes/a.wav" has 11 characters, so without an
    // extra field the data starts at 41. The casts to quint8 keep a byte above 127 from counting
    // as negative.
    const int dataStart = 30 + quint8(bytes[26]) + (quint8(bytes[27]) << 8) + quint8(bytes[28]) + (quint8(bytes[29]) << 8);
    // Changes one 'a' and no length, so the archive stays well formed and only the checksum can
    // tell.
    bytes[dataStart + 10] = 'b';
    // Reading left the position at the end; without going back, the changed copy would be
    // appended.
    file.seek(0);
    file.write(bytes);
    file.close();
    QTemporaryDir into;
    try {
        Repositories::SystemArchive::Unpack(path, into.path(), {});
        // Without this, an Unpack that does not throw would let the test pass.
        ADD_FAILURE() << "a damaged entry was unpacked";
    } catch (const Repositories::StorageError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The archive entry \"takes/a.wav\" is damaged (its checksum does not match)"));
    }
}

// An export of a system without a folder fails; an export replaces the target whole.
TEST_F(RepositoryArchiveTest, ExportFailuresAndReplacement)
{
    // Nothing has been stored yet, so A has no folder here.
    EXPECT_THROW(exportSystem(A, archivePath()), Repositories::StorageError);
    EXPECT_FALSE(QFileInfo::exists(archivePath()));

    storeSystem(A);
    // The target already holds bytes that are no ZIP; the export must replace them for the archive
    // to open below.
    writeRaw(archivePath(), randomBytes(100'000));
    exportSystem(A, archivePath());
    QuaZip zip(archivePath());
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    // The comparison includes the order, and the names carry no folder in front: an import does
    // not accept morv.json below a folder.
    EXPECT_EQ(zip.getFileNameList(), (QStringList{QStringLiteral("morv.json"), QStringLiteral("savedState.txt")}));

    // Into a folder that does not exist: fails, and writes nothing.
    EXPECT_THROW(exportSystem(A, m_outside.filePath(QStringLiteral("missing/site.wqr"))), Repositories::StorageError);
}
