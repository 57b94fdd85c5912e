/*
 * Checks how a take package, a ZIP archive with the manifest takes.xml and an optional images.xml,
 * is written, read back and refused. Archives come from TakePackage::Write or, where a test needs
 * contents of its own choice, from zipOf, which turns a list of Entry into bytes in memory.
 * TakePackage::Read gets them with a forced kind or none, a flag for the images and the limits.
 * failureOf turns a thrown StorageError into its text, so refusals are compared as strings. Tests
 * that watch temporary files set up a TempFolderOfTest before they read.
 */
#include "services/contexts/StorageError.h"
#include "services/takes/TakePackage.h"
#include "support/FakeSettings.h"
#include "support/FileModes.h"
#include "support/TempFolderOfTest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <functional>

namespace {

using Repositories::StorageError;
using Repositories::TakePackage;
using Types::TakeTypes;

/// One entry of an archive a test crafts.
struct Entry {
    // The defaults describe an ordinary entry, so most tests give just a name and bytes: mode 0
    // sets no file mode, a null password means no encryption, and without a claimed size the
    // header tells the true one.
    Entry(QString name, QByteArray bytes, quint32 unixMode = 0, const char* password = nullptr, std::optional<quint32> claimedSize = {})
        : Name(std::move(name)), Bytes(std::move(bytes)), UnixMode(unixMode), Password(password), ClaimedSize(claimedSize)
    {
    }
    QString Name;
    QByteArray Bytes;
    quint32 UnixMode;
    // Not owned; the tests pass string literals.
    const char* Password;
    /// With a value: the inflated size the header claims (the bytes are deflated raw).
    std::optional<quint32> ClaimedSize;
};

// Deflates in the form a ZIP entry holds. The negative window bits leave out zlib's own header and
// checksum, which an archive reader would take for data.
QByteArray rawDeflate(const QByteArray& bytes)
{
    // Zeroed, because deflateInit2 reads the allocator fields, and null there selects zlib's own
    // allocator.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest possible output for this stream, so the single deflate call
    // with Z_FINISH below has room to end. It needs the initialised stream, hence the order.
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    // The cast is there for zlib's non-const input pointer; deflate does not write to its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Writes the entries one after another; an archive takes one open entry at a time, so each is
// closed before the next begins. Failures are EXPECTs because the ASSERT macros need a function
// returning void.
QByteArray zipOf(const QList<Entry>& entries)
{
    QByteArray archive;
    QBuffer buffer(&archive);
    buffer.open(QIODevice::WriteOnly);
    QuaZip zip(&buffer);
    // Keeps the buffer, which belongs to this function, from being closed along with the archive.
    zip.setAutoClose(false);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const Entry& entry : entries) {
        QuaZipNewInfo info(entry.Name);
        // The upper 16 bits of the external attributes hold the Unix mode. The link case passes
        // 0120777, which is 0xA1FF, and so sets 0xA1FF0000.
        if (entry.UnixMode)
            info.externalAttr = entry.UnixMode << 16;
        QuaZipFile file(&zip);
        // The checksum of the plain bytes, not of the deflated ones. In raw mode the library sees
        // no plain bytes, so it has to be told.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(entry.Bytes.constData()), uInt(entry.Bytes.size())));
        if (entry.ClaimedSize) {
            info.uncompressedSize = *entry.ClaimedSize;
            // The last argument selects raw mode: the bytes go in as given and the header repeats
            // the size from info. So 1 MiB of content can claim to unpack to 100 bytes while its
            // checksum stays right.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly, info, nullptr, crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION, true));
            file.write(rawDeflate(entry.Bytes));
            file.close();
        } else {
            EXPECT_TRUE(file.open(QIODevice::WriteOnly, info, entry.Password, crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION));
            file.write(entry.Bytes);
            file.close();
        }
    }
    // Writes the central directory; before this the bytes are no readable archive.
    zip.close();
    return archive;
}

// Sorted, so a comparison does not depend on the order in which the entries were written.
QStringList entryNames(const QByteArray& archive)
{
    // QBuffer wants a pointer to a non-const array, so it gets a copy of its own.
    QByteArray bytes = archive;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
    QStringList names = zip.getFileNameList();
    names.sort();
    return names;
}

// The text goes in unescaped between the root tags, so a test can put any markup there. The
// library name is "Lib" for every caller.
QByteArray takeManifest(const QString& takes)
{
    return (QStringLiteral("<?xml version=\"1.0\"?><take_library name=\"Lib\">") + takes + QStringLiteral("</take_library>")).toUtf8();
}

// An empty result means nothing was thrown. An exception of another type passes through and fails
// the test, so a refusal has to come as a StorageError.
QString failureOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const StorageError& error) {
        return error.message();
    }
    return {};
}

// Compared byte for byte and not decoded by these tests; a suffix such as "chime" tells one take's
// content from another's.
const QByteArray Wave = QByteArrayLiteral("RIFF....WAVEfmt ");

/// A take's bytes as read from its temporary file.
QByteArray bytesOf(const TakePackage::Take& take)
{
    // A take without a file gives a text no test expects, so it fails the comparison and cannot
    // pass for an empty file.
    return take.File ? take.File->ReadAll() : QByteArrayLiteral("(no file)");
}

// One take of each kind, a take without bytes and both kinds of image go out and come back.
TEST(TakePackageTest, RoundTripKeepsEveryEntryKindAndByte)
{
    const QList<TakePackage::Take> takes{
        {3, TakeTypes::Take, QStringLiteral("Evacuate"), QStringLiteral("Leave now"), QStringLiteral("3.wav"), Wave + "take", false, {}},
        {4, TakeTypes::Chime, QStringLiteral("Ding"), {}, QStringLiteral("c4.wav"), Wave + "chime", false, {}},
        {5, TakeTypes::TelephonePrompt, QStringLiteral("Hello"), {}, QStringLiteral("t5.wav"), Wave + "prompt", false, {}},
        {6, TakeTypes::Take, QStringLiteral("Refused download"), {}, QStringLiteral("6.wav"), {}, false, {}},
    };
    const QList<TakePackage::Image> images{
        {QStringLiteral("Fire"), QStringLiteral("fire.png"), QByteArrayLiteral("\x89PNG fire"), false, false},
        {QStringLiteral("Background"), QStringLiteral("bg.png"), QByteArrayLiteral("\x89PNG bg"), true, false},
    };
    const TakePackage::Written written = TakePackage::Write(QStringLiteral("Recorded Message Backup"), takes, images);
    // The take without bytes is not counted as left out: that list is for names that clash.
    EXPECT_TRUE(written.LeftOut.isEmpty());
    // Three takes, two images and the two manifests; there is no 6.wav, since a take without bytes
    // gets no entry.
    EXPECT_EQ(entryNames(written.Archive),
              (QStringList{"3.wav", "bg.png", "c4.wav", "fire.png", "images.xml", "t5.wav", "takes.xml"}));

    // With no forced kind each take keeps the type its manifest entry names.
    const TakePackage::Contents read = TakePackage::Read(written.Archive, std::nullopt, true, {});
    EXPECT_EQ(read.LibraryName, QStringLiteral("Recorded Message Backup"));
    ASSERT_EQ(read.Takes.size(), 3); // the take without content has no file and is dropped
    // The dropped take is the last in the list, so the same index still means the same take on
    // both sides.
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Takes[i].ID, takes[i].ID);
        EXPECT_EQ(read.Takes[i].TakeType, takes[i].TakeType);
        EXPECT_EQ(read.Takes[i].Description, takes[i].Description);
        EXPECT_EQ(read.Takes[i].VisualText, takes[i].VisualText);
        EXPECT_EQ(read.Takes[i].FilePath, takes[i].FilePath);
        EXPECT_EQ(bytesOf(read.Takes[i]), takes[i].Data);
        // The manifests have no attribute for this flag; reading sets it for what was accepted.
        EXPECT_TRUE(read.Takes[i].IncludeInMerge);
    }
    ASSERT_EQ(read.Images.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(read.Images[i].FilePath, images[i].FilePath);
        EXPECT_EQ(read.Images[i].Description, images[i].Description);
        EXPECT_EQ(read.Images[i].IsMicImage, images[i].IsMicImage);
        EXPECT_EQ(read.Images[i].Data, images[i].Data);
        EXPECT_TRUE(read.Images[i].IncludeInMerge);
    }
}

// Compares whole manifests byte for byte, so indentation, the order of the attributes, the blank
// before "/>" and the final line end all count as part of the format.
TEST(TakePackageTest, ManifestsMatchTheirGoldenTexts)
{
    // The first take has characters to escape in an attribute; the second is empty, and its
    // attributes are printed empty, not left out.
    const QList<TakePackage::Take> takes{
        {7, TakeTypes::Chime, QStringLiteral("Gong & \"bell\""), QStringLiteral("Visual"), QStringLiteral("7.wav"), {}, false, {}},
        {0, TakeTypes::TelephonePrompt, {}, {}, {}, {}, false, {}},
    };
    EXPECT_EQ(TakePackage::BuildTakeManifest(QStringLiteral("Recorded Message Export"), takes),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<take_library name=\"Recorded Message Export\">\n"
                         "  <take id=\"7\" type=\"Chime\" filename=\"7.wav\" description=\"Gong &amp; &quot;bell&quot;\" visual_text=\"Visual\" />\n"
                         "  <take id=\"0\" type=\"TelephonePrompt\" filename=\"\" description=\"\" visual_text=\"\" />\n"
                         "</take_library>\n"));
    EXPECT_EQ(TakePackage::BuildImageManifest({{QStringLiteral("Bg"), QStringLiteral("bg.png"), {}, true, false}}),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<image_library>\n"
                         "  <image filename=\"bg.png\" description=\"Bg\" is_mic_template_image=\"true\" />\n"
                         "</image_library>\n"));
}

// Takes, images and manifests share one set of names. A and B have the same name and bytes, so one
// 7.wav serves both. C asks for the name of the manifest itself, and the second 7.png has other
// bytes than the first; those two are left out.
TEST(TakePackageTest, OneFlatNameSpaceCarriesSameBytesOnceAndLeavesOutAClash)
{
    const QList<TakePackage::Take> takes{
        {1, TakeTypes::Take, QStringLiteral("A"), {}, QStringLiteral("7.wav"), Wave + "a", false, {}},
        {2, TakeTypes::Chime, QStringLiteral("B"), {}, QStringLiteral("7.wav"), Wave + "a", false, {}},
        {3, TakeTypes::Chime, QStringLiteral("C"), {}, QStringLiteral("takes.xml"), Wave, false, {}},
    };
    const QList<TakePackage::Image> images{
        {QStringLiteral("Background"), QStringLiteral("7.png"), "first", true, false},
        {QStringLiteral("Alert"), QStringLiteral("7.png"), "second", false, false},
    };
    const TakePackage::Written written = TakePackage::Write(QStringLiteral("X"), takes, images);
    // Listed in the order met, takes before images. The shared 7.wav is no clash and does not
    // appear.
    EXPECT_EQ(written.LeftOut, (QStringList{"takes.xml", "7.png"}));
    EXPECT_EQ(entryNames(written.Archive), (QStringList{"7.png", "7.wav", "images.xml", "takes.xml"}));
    const TakePackage::Contents read = TakePackage::Read(written.Archive, std::nullopt, true, {});
    // The image manifest still names both images, though the archive holds just the first one's
    // bytes.
    ASSERT_EQ(read.Images.size(), 2);
    EXPECT_EQ(read.Images[0].Data, "first");
}

// Each case breaks one rule, and the message has to say which entry or which count broke it.
TEST(TakePackageTest, HostileArchivesAreRefusedNamingTheEntry)
{
    const QByteArray manifest = takeManifest(QStringLiteral("<take filename=\"x.wav\"/>"));
    // Built apart from the table: 100,000 empty entries against the 20,000 that the default limits
    // allow.
    QList<Entry> many;
    for (int i = 0; i < 100'000; ++i)
        many.append({QString::number(i), {}});
    struct Case {
        const char* Name;
        QList<Entry> Entries;
        TakePackage::Limits Limits;
        // A part of the message, not the whole; the case of the understated size asks for no more
        // than the entry's name.
        const char* Expected;
    };
    // Empty braces take the default limits. In the others the second number caps one entry and the
    // third the whole package. In "total" each file has 40,000 bytes, under the 65,536 for one
    // entry, but together they make 80,000, over the same cap for the package. In "control" the
    // message shows the control character as a question mark.
    const QList<Case> cases{
        {"parent", {{"takes.xml", manifest}, {"../x.wav", Wave}}, {}, "\"../x.wav\" is not a plain file name"},
        {"absolute", {{"takes.xml", manifest}, {"/etc/x", Wave}}, {}, "\"/etc/x\" is not a plain file name"},
        {"drive", {{"takes.xml", manifest}, {"C:\\x", Wave}}, {}, "\"C:\\x\" is not a plain file name"},
        {"folder", {{"takes.xml", manifest}, {"a/b.wav", Wave}}, {}, "\"a/b.wav\" is not a plain file name"},
        {"dots", {{"takes.xml", manifest}, {"..", Wave}}, {}, "\"..\" is not a plain file name"},
        {"control", {{"takes.xml", manifest}, {"x\x01.wav", Wave}}, {}, "\"x?.wav\" is not a plain file name"},
        {"empty", {{"takes.xml", manifest}, {"", Wave}}, {}, "\"\" is not a plain file name"},
        {"link", {{"takes.xml", manifest}, {"x.wav", "/etc/passwd", 0120777}}, {}, "\"x.wav\" is a link or no plain file"},
        {"duplicate", {{"takes.xml", manifest}, {"x.wav", Wave}, {"x.wav", "other"}}, {}, "\"x.wav\" occurs twice"},
        {"encrypted", {{"takes.xml", manifest}, {"x.wav", Wave, 0, "secret"}}, {}, "\"x.wav\" is encrypted"},
        {"many", many, {}, "holds 100000 entries, more than the 20000 allowed"},
        {"understated", {{"takes.xml", manifest}, {"x.wav", QByteArray(1 << 20, 'z'), 0, nullptr, 100}}, {20, 64 * 1024, 1 << 30},
         "\"x.wav\""},
        {"oversized", {{"takes.xml", manifest}, {"x.wav", QByteArray(1 << 20, 'z')}}, {20, 64 * 1024, 1 << 30},
         "\"x.wav\" unpacks to more than the 65536 bytes allowed"},
        {"total", {{"takes.xml", takeManifest(QStringLiteral("<take filename=\"x.wav\"/><take filename=\"y.wav\"/>"))}, {"x.wav", QByteArray(40'000, 'z')}, {"y.wav", QByteArray(40'000, 'y')}}, {20, 64 * 1024, 64 * 1024},
         "unpacks to more than the 65536 bytes allowed"},
        {"no zip", {}, {}, "The package is not a ZIP archive"},
    };
    // Set up once for all cases, so a file left by one case would also show in those after it.
    const TestSupport::TempFolderOfTest temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case without entries stands for bytes that are no archive at all.
        const QByteArray archive = c.Entries.isEmpty() ? QByteArray("plain text, no archive") : zipOf(c.Entries);
        const QString failure = failureOf([&] { TakePackage::Read(archive, std::nullopt, true, c.Limits); });
        // If nothing is thrown the text is empty and contains none of the expected parts, so an
        // accepted archive fails here too.
        EXPECT_TRUE(failure.contains(QLatin1String(c.Expected))) << failure.toStdString();
        EXPECT_EQ(temp.Files(), QStringList()) << "a refused package leaves no take file behind";
    }
    const QByteArray whole = zipOf({{"takes.xml", manifest}, {"x.wav", Wave}});
    // The end record of an archive without a comment takes 22 bytes, so cutting 10 leaves it
    // incomplete. Which message comes is left open; some refusal has to.
    EXPECT_FALSE(failureOf([&] { TakePackage::Read(whole.left(whole.size() - 10), std::nullopt, true, {}); }).isEmpty());
}

// A bad name in a manifest costs that one record, while a bad name of an archive entry refuses the
// package.
TEST(TakePackageTest, ManifestNamesThatLeaveThePackageDropTheirEntry)
{
    const QByteArray manifest = takeManifest(QStringLiteral("<take filename=\"../../.ssh/id_rsa\"/><take filename=\"/etc/passwd\"/>"
                                                            "<take filename=\"ok.wav\"/>"));
    const QByteArray images = "<image_library><image filename=\"../bg.png\"/><image filename=\"bg.png\"/></image_library>";
    // The archive does hold id_rsa and bg.png under their plain names. A reader that cut a path
    // down to its last part would find them and return two takes and two images.
    const TakePackage::Contents read = TakePackage::Read(
        zipOf({{"takes.xml", manifest}, {"images.xml", images}, {"ok.wav", Wave}, {"id_rsa", "key"}, {"bg.png", "png"}}), std::nullopt, true, {});
    ASSERT_EQ(read.Takes.size(), 1);
    EXPECT_EQ(read.Takes[0].FilePath, "ok.wav");
    ASSERT_EQ(read.Images.size(), 1);
    EXPECT_EQ(read.Images[0].FilePath, "bg.png");
}

// How the kind of a take is settled: a forced kind first, then is_chime, then type. Bad values
// fail the import, but kind attributes are not even checked when the kind is forced.
TEST(TakePackageTest, ReadingFollowsTheManifestRules)
{
    struct Case {
        const char* Name;
        QString Takes;
        std::optional<TakeTypes> Forced;
        std::optional<TakeTypes> Expected; // nothing: the import fails
        const char* Failure;
    };
    // In the second case both type and is_chime are invalid and still do no harm, because Chime is
    // forced. With is_chime="false" beside type="Chime" the result is Take, so is_chime decides
    // alone. The last id is 2^32, which would become 0 if it were cut to 32 bits.
    const QList<Case> cases{
        {"chime library on the take page", "<take type=\"Chime\" filename=\"a.wav\"/>", TakeTypes::Take, TakeTypes::Take, ""},
        {"forced kind ignores a bad type", "<take type=\"Bogus\" is_chime=\"maybe\" filename=\"a.wav\"/>", TakeTypes::Chime, TakeTypes::Chime, ""},
        {"is_chime true", "<take is_chime=\"TRUE\" filename=\"a.wav\"/>", std::nullopt, TakeTypes::Chime, ""},
        {"is_chime wins over type", "<take is_chime=\"false\" type=\"Chime\" filename=\"a.wav\"/>", std::nullopt, TakeTypes::Take, ""},
        {"type in any case", "<take type=\"telephoneprompt\" filename=\"a.wav\"/>", std::nullopt, TakeTypes::TelephonePrompt, ""},
        {"no kind", "<take filename=\"a.wav\"/>", std::nullopt, TakeTypes(0), ""},
        {"unknown type", "<take type=\"Bogus\" filename=\"a.wav\"/>", std::nullopt, std::nullopt, "'Bogus' is not a valid type"},
        {"bad is_chime", "<take is_chime=\"yes\" filename=\"a.wav\"/>", std::nullopt, std::nullopt, "'yes' is not a valid is_chime"},
        {"bad id", "<take id=\"12x\" filename=\"a.wav\"/>", std::nullopt, std::nullopt, "take 1: '12x' is not a valid id"},
        {"id beyond 32 bits", "<take id=\"4294967296\" filename=\"a.wav\"/>", std::nullopt, std::nullopt, "is not a valid id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray archive = zipOf({{"takes.xml", takeManifest(c.Takes)}, {"a.wav", Wave}});
        // The cases without an expected kind are the failing ones; their text is checked and there
        // is nothing to read further.
        if (!c.Expected) {
            EXPECT_TRUE(failureOf([&] { TakePackage::Read(archive, c.Forced, false, {}); }).contains(QLatin1String(c.Failure)));
            continue;
        }
        const TakePackage::Contents read = TakePackage::Read(archive, c.Forced, false, {});
        ASSERT_EQ(read.Takes.size(), 1);
        EXPECT_EQ(read.Takes[0].TakeType, *c.Expected);
    }
}

// Small and odd packages: what counts as no import, what merely drops a take, and how far a broken
// image manifest reaches.
TEST(TakePackageTest, PackageEdges)
{
    // An empty library has no take manifest, so it does not import.
    const QByteArray empty = TakePackage::Write(QStringLiteral("Recorded Message Export"), {}, {}).Archive;
    // So Write puts in no manifest when there is nothing to list, and the Read below misses it.
    EXPECT_EQ(empty.size(), 22); // the end record alone: no entries
    EXPECT_EQ(failureOf([&] { TakePackage::Read(empty, std::nullopt, true, {}); }), "No manifest in package");

    // A root of another name yields no takes and no name; a missing file drops its entry.
    EXPECT_TRUE(TakePackage::Read(zipOf({{"takes.xml", "<other name=\"n\"><take filename=\"a.wav\"/></other>"}, {"a.wav", Wave}}), std::nullopt,
                                  false, {})
                    .Takes.isEmpty());
    // The first take names a file that is not in the archive and is dropped without an error. The
    // second shows that a negative id is valid.
    const TakePackage::Contents missing =
        TakePackage::Read(zipOf({{"takes.xml", takeManifest("<take filename=\"gone.wav\"/><take id=\"-2\" filename=\"a.wav\"/>")}, {"a.wav", Wave}}),
                          std::nullopt, false, {});
    ASSERT_EQ(missing.Takes.size(), 1);
    EXPECT_EQ(missing.Takes[0].ID, -2);
    EXPECT_EQ(missing.LibraryName, "Lib");
    // A manifest that is no well-formed XML is an error, unlike the well-formed one with another
    // root above.
    EXPECT_EQ(failureOf([&] { TakePackage::Read(zipOf({{"takes.xml", "<take_library"}}), std::nullopt, false, {}); }),
              "takes.xml is not a valid XML document");

    // Images only when asked; a bad is_mic_template_image keeps the images before it, unread.
    const QByteArray withImages = zipOf({{"takes.xml", takeManifest("")},
                                         {"images.xml", "<image_library><image filename=\"a.png\" is_mic_template_image=\"True\"/>"
                                                        "<image filename=\"b.png\" is_mic_template_image=\"perhaps\"/></image_library>"},
                                         {"a.png", "a"},
                                         {"b.png", "b"}});
    EXPECT_TRUE(TakePackage::Read(withImages, std::nullopt, false, {}).Images.isEmpty());
    // The import goes on in spite of the value "perhaps": the first image stays listed, but since
    // the manifest broke before any picture was read, it has no bytes and is not marked for
    // merging.
    const TakePackage::Contents partial = TakePackage::Read(withImages, std::nullopt, true, {});
    ASSERT_EQ(partial.Images.size(), 1);
    EXPECT_EQ(partial.Images[0].FilePath, "a.png");
    EXPECT_TRUE(partial.Images[0].Data.isEmpty());
    EXPECT_FALSE(partial.Images[0].IncludeInMerge);
}

// The manifest is read first and only the entries it names are inflated: whatever an entry it does
// not name claims or holds, the import does not pay for it.
TEST(TakePackageTest, OnlyTheEntriesTheManifestNamesAreInflated)
{
    // Both unnamed entries hold 1 MiB, far over the 64 KiB cap, and one of them understates its
    // size as well. Inflating either would refuse the package, so success shows that they were
    // left alone.
    const QByteArray archive = zipOf({{"takes.xml", takeManifest(QStringLiteral("<take filename=\"a.wav\"/>"))},
                                      {"a.wav", Wave},
                                      {"huge.wav", QByteArray(1 << 20, 'z')},
                                      {"lying.wav", QByteArray(1 << 20, 'z'), 0, nullptr, 100}});
    // The total of 128 KiB is below either unnamed entry too, so they cannot have been counted
    // against it.
    const TakePackage::Limits limits{20, 64 * 1024, 128 * 1024};
    const TakePackage::Contents read = TakePackage::Read(archive, std::nullopt, false, limits);
    ASSERT_EQ(read.Takes.size(), 1);
    EXPECT_EQ(bytesOf(read.Takes[0]), Wave);
    // Named, the same entries are refused by name.
    const QByteArray naming = zipOf({{"takes.xml", takeManifest(QStringLiteral("<take filename=\"huge.wav\"/>"))},
                                     {"huge.wav", QByteArray(1 << 20, 'z')}});
    // The whole message is compared here, while the table of refused archives looks for parts of
    // it.
    EXPECT_EQ(failureOf([&] { TakePackage::Read(naming, std::nullopt, false, limits); }),
              "The package entry \"huge.wav\" unpacks to more than the 65536 bytes allowed");
}

// A take may be as large as the setting allows (512 MiB unless set), far below the total.
TEST(TakePackageTest, TheCapOfATakeIsASettingOfItsOwn)
{
    TestSupport::FakeSettings settings;
    // With no setting made, the defaults apply. Multiplying from a qint64 on keeps the product in
    // 64 bits; the 4 GiB below would not fit into an int.
    EXPECT_EQ(TakePackage::Limits::FromSettings().MaxEntryBytes, qint64(512) * 1024 * 1024);
    EXPECT_EQ(TakePackage::Limits::FromSettings().MaxTotalBytes, qint64(4) * 1024 * 1024 * 1024);
    settings->SetMaxTakeBytes(1000);
    // The limits are read from the settings at each call, so the new value shows without a
    // restart.
    EXPECT_EQ(TakePackage::Limits::FromSettings().MaxEntryBytes, 1000);
}

// Read from the package file itself, counting its files as it goes.
TEST(TakePackageTest, ReadsAPackageFileAndReportsEachFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("library.wqd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zipOf({{"takes.xml", takeManifest(QStringLiteral("<take id=\"1\" filename=\"a.wav\"/><take id=\"2\" filename=\"b.wav\"/>"))},
                      {"images.xml", "<image_library><image filename=\"i.png\"/></image_library>"},
                      {"a.wav", Wave},
                      {"b.wav", "second"},
                      {"i.png", "picture"}}));
    // Closing writes out what is still buffered; the file is then opened again for reading, from
    // its start.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Pairs of files done and files in all, in the order the callback reports them.
    QList<std::pair<qsizetype, qsizetype>> steps;
    const TakePackage::Contents read =
        TakePackage::Read(file, std::nullopt, true, {}, [&](qsizetype done, qsizetype files) { steps.append({done, files}); });
    ASSERT_EQ(read.Takes.size(), 2);
    EXPECT_EQ(bytesOf(read.Takes[1]), "second");
    ASSERT_EQ(read.Images.size(), 1);
    EXPECT_EQ(read.Images[0].Data, "picture");
    // Two takes and one image make three files; the manifests are not counted. The count starts at
    // 1, so a step is reported once its file is done, and the last pair has both numbers equal.
    EXPECT_EQ(steps, (QList<std::pair<qsizetype, qsizetype>>{{1, 3}, {2, 3}, {3, 3}}));
}

// An accepted take is inflated into a user-only temporary file, not held in memory: one per entry
// (a second take naming it shares it), removed when the last take holding it goes.
TEST(TakePackageTest, AnAcceptedTakeIsAUserOnlyTemporaryFileThatGoesWithTheTake)
{
    const TestSupport::TempFolderOfTest temp;
    // Under the default limits, so it is accepted here; the last part of the test refuses the same
    // bytes with a cap of 64 KiB.
    const QByteArray large(300'000, 'w'); // more than a chunk of the reader
    // Held in an optional so that the test can let go of the contents halfway and watch the files.
    std::optional<TakePackage::Contents> read = TakePackage::Read(
        zipOf({{"takes.xml", takeManifest(QStringLiteral("<take id=\"1\" filename=\"a.wav\"/><take id=\"2\" filename=\"a.wav\"/>"
                                                         "<take id=\"3\" filename=\"empty.wav\"/>"))},
               {"a.wav", large},
               {"empty.wav", {}}}),
        std::nullopt, false, {});
    ASSERT_EQ(read->Takes.size(), 3);
    // A share of its own, which keeps the file alive after the contents are gone.
    std::shared_ptr<const Repositories::TakeTempFile> file = read->Takes[0].File;
    ASSERT_TRUE(file);
    EXPECT_EQ(read->Takes[1].File, file) << "an entry named twice is inflated once";
    // The content is in the file alone; Data stays empty for a take that was read.
    EXPECT_TRUE(read->Takes[0].Data.isEmpty());
    EXPECT_EQ(QFileInfo(file->Path()).absolutePath(), QDir(temp.Path()).absolutePath());
    // Read and write for the owner, nothing for group and others.
    EXPECT_EQ(TestSupport::ModeOf(file->Path()), 0600);
    EXPECT_EQ(file->Size(), large.size());
    EXPECT_EQ(file->ReadAll(), large);
    // An entry of zero bytes still gets a file, unlike a take whose entry is missing, which is
    // dropped.
    ASSERT_TRUE(read->Takes[2].File);
    EXPECT_EQ(read->Takes[2].File->Size(), 0);
    // Three takes but two files, as the first two takes share a.wav.
    EXPECT_EQ(temp.Files().size(), 2);
    const QString path = file->Path();
    // Drops the takes and with them the file of empty.wav; a.wav has one holder left, the pointer
    // above.
    read.reset();
    EXPECT_TRUE(QFile::exists(path)) << "still held here";
    // The last holder goes, and the folder has to be empty right away.
    file.reset();
    EXPECT_EQ(temp.Files(), QStringList());

    // A take refused after one was accepted takes that one's file with it.
    const QString failure = failureOf([&] {
        TakePackage::Read(zipOf({{"takes.xml", takeManifest(QStringLiteral("<take filename=\"a.wav\"/><take filename=\"b.wav\"/>"))},
                                 {"a.wav", Wave},
                                 {"b.wav", large}}),
                          std::nullopt, false, {20, 64 * 1024, 1 << 30});
    });
    EXPECT_EQ(failure, "The package entry \"b.wav\" unpacks to more than the 65536 bytes allowed");
    EXPECT_EQ(temp.Files(), QStringList());
}

} // namespace
