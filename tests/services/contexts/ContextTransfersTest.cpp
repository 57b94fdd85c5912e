/*
 * Exercises the file transfers of an offline context: takes and images travel in chunks and end as
 * files in the site's folder. An upload is begun, fed with chunks and given its place by one of
 * the end calls; a download is begun by name and read until an empty chunk. The context holds the
 * upload and the open download between calls, so the order of calls decides the answer. Starts,
 * chunks and ends of an upload answer with a response, while calls that return content give no
 * value or throw StorageError when they cannot.
 */
#include "support/ContextFixture.h"

#include "services/contexts/StorageError.h"

#include <QDir>
#include <QtEndian>

using DomainServices::GenericResponse;
using Repositories::InMemoryMorvContext;
using Repositories::StorageError;
using TestSupport::awaitTask;
using Types::TakeTypes;

namespace {

constexpr qint32 TakeSystem = 1;

// Bytes run 0, 7, 14 and on, wrapping at 251: index 36 gives 252 % 251 = 1. The pattern repeats
// after 251 bytes, which divides neither the upload's nor the download's chunk size, so a lost or
// swapped chunk shows in a comparison.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

/// A PCM WAV file: `dataBytes` of sound, the data chunk claiming `claimedBytes`.
QByteArray wav(quint32 sampleRate, quint16 channels, quint16 bits, quint32 dataBytes, std::optional<quint32> claimedBytes = {})
{
    QByteArray bytes;
    // Numbers in a WAV file are little-endian, whatever the byte order of the machine.
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); bytes.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); bytes.append(b, 2); };
    // Bytes for one sample on all channels: 2 channels of 16 bits give 4.
    const quint16 blockAlign = quint16(channels * bits / 8);
    bytes.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes. What else comes before the sound is 4 bytes
    // for WAVE, 24 for the format chunk and 8 for the head of the data chunk, 36 in all.
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    // Format 1 is plain PCM.
    u16(1);
    u16(channels);
    u32(sampleRate);
    u32(sampleRate * blockAlign);
    u16(blockAlign);
    u16(bits);
    bytes.append("data");
    // This field alone takes the claimed size; the RIFF size above and the bytes below follow the
    // real one.
    u32(claimedBytes.value_or(dataBytes));
    bytes.append(QByteArray(dataBytes, '\0'));
    return bytes;
}

// Gives each test its own context, not yet loaded, with helpers that drive a whole upload or
// download.
class ContextTransfersTest : public TestSupport::ContextFixture {
protected:
    std::unique_ptr<InMemoryMorvContext> context = contextFor();

    // Puts flag and message in one string so a table row can hold a whole answer: "refused: No
    // stream present" with a message, a bare "refused" without one.
    static std::string answer(const GenericResponse& response)
    {
        return (response.Success ? "ok" : "refused") + std::string(response.Message ? ": " + response.Message->toStdString() : "");
    }
    void upload(const QByteArray& bytes, qsizetype chunk = 1'000'000)
    {
        // A fatal check ends just this helper; the test that called it goes on.
        ASSERT_TRUE(awaitTask(context->BeginLargeFileUploadAsync()).Success);
        // With the default chunk, 2,500,000 bytes go as 1,000,000 twice and then 500,000. Empty
        // input begins an upload and sends no chunk.
        for (qsizetype at = 0; at < bytes.size(); at += chunk) {
            const QByteArray piece = bytes.mid(at, chunk);
            // The page's buffer is larger than what it holds.
            ASSERT_TRUE(awaitTask(context->UploadLargeFileBytesAsync(piece + QByteArray(16, 'z'), qint32(piece.size()))).Success);
        }
    }
    /// Every chunk's length until the empty one.
    QList<qsizetype> downloadAll(QByteArray& into)
    {
        QList<qsizetype> lengths;
        // The bound ends the loop even if the empty chunk never comes.
        for (int guard = 0; guard < 100; ++guard) {
            // No value means there is no download; an empty chunk means its end. The empty one is
            // recorded too, so the list of a full run closes with 0.
            const auto chunk = awaitTask(context->DownloadLargeFileAsync(0));
            if (!chunk)
                break;
            lengths.append(chunk->size());
            into += *chunk;
            if (chunk->isEmpty())
                break;
        }
        return lengths;
    }
    /// The open descriptors of this process on `path`.
    static int openDescriptorsOn(const QString& path)
    {
        int count = 0;
        // The links in /proc/self/fd hold resolved paths, so the wanted path has to be resolved
        // before the two can match.
        const QString target = QFileInfo(path).canonicalFilePath();
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == target)
                ++count;
        return count;
    }
};

TEST_F(ContextTransfersTest, ATakeTravelsInChunksBothWays)
{
    const QByteArray take = pattern(2'500'000);
    upload(take);
    EXPECT_EQ(answer(awaitTask(context->EndTakeFileUploadAsync(TakeSystem, QStringLiteral("Fire.wav"), TakeTypes(0)))), "ok");
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("takes/Fire.wav"))), take);
    EXPECT_EQ(modeOf(sitePath(QStringLiteral("takes/Fire.wav"))), 0600);

    EXPECT_EQ(answer(awaitTask(context->BeginTakeFileDownloadAsync(QStringLiteral("Fire.wav"), TakeTypes(0)))), "ok");
    // Beginning a download opens the file and keeps it open between chunks.
    EXPECT_EQ(openDescriptorsOn(sitePath(QStringLiteral("takes/Fire.wav"))), 1);
    QByteArray received;
    // Two chunks of 1,048,576 make 2,097,152, which leaves 402,848 of the 2,500,000 bytes. The
    // sizes differ from the upload's, so the chunks of one way are not simply replayed the other
    // way.
    EXPECT_EQ(downloadAll(received), (QList<qsizetype>{1'048'576, 1'048'576, 402'848, 0}));
    EXPECT_EQ(received, take);
    // Closed at its last chunk; the end stays the end.
    EXPECT_EQ(openDescriptorsOn(sitePath(QStringLiteral("takes/Fire.wav"))), 0);
    // Still an empty chunk rather than no value, which is the answer where no download was begun.
    EXPECT_EQ(*awaitTask(context->DownloadLargeFileAsync(0)), QByteArray());
}

TEST_F(ContextTransfersTest, ANewDownloadClosesTheOpenOne)
{
    // One upload serves both end calls: the take and the image each get these bytes, so an end
    // does not use the upload up.
    upload("one");
    awaitTask(context->EndTakeFileUploadAsync(TakeSystem, QStringLiteral("a.wav"), TakeTypes(0)));
    awaitTask(context->EndAlertImageUploadAsync(QStringLiteral("a.png")));
    awaitTask(context->BeginTakeFileDownloadAsync(QStringLiteral("a.wav"), TakeTypes(0)));
    // The context keeps one download at a time; unless this call closes the first, the take's
    // descriptor stays open.
    awaitTask(context->BeginImageFileDownloadAsync(QStringLiteral("a.png")));
    EXPECT_EQ(openDescriptorsOn(sitePath(QStringLiteral("takes/a.wav"))), 0);
    EXPECT_EQ(openDescriptorsOn(sitePath(QStringLiteral("images/a.png"))), 1);
    QByteArray received;
    downloadAll(received);
    EXPECT_EQ(received, "one");
}

TEST_F(ContextTransfersTest, TheAnswersOfTheTransferEnds)
{
    const struct {
        const char* what;
        bool withFolder;
        // Takes the context as an argument because the rows are built before the contexts they run
        // on.
        std::function<QCoro::Task<GenericResponse>(InMemoryMorvContext&)> run;
        std::string expected;
    } rows[] = {
        {"chunk before any upload", false, [](auto& c) { return c.UploadLargeFileBytesAsync("abc", 3); }, "refused: No stream present"},
        {"take end before any upload", false,
         [](auto& c) { return c.EndTakeFileUploadAsync(TakeSystem, QStringLiteral("a.wav"), TakeTypes(0)); }, "refused: No stream present"},
        {"alert image end before any upload", false, [](auto& c) { return c.EndAlertImageUploadAsync(QStringLiteral("a.png")); },
         "refused: No images folder"},
        {"template end before any upload", false, [](auto& c) { return c.EndMicTemplateImageUploadAsync(7); }, "refused: No stream present"},
        {"take download without a folder", false,
         [](auto& c) { return c.BeginTakeFileDownloadAsync(QStringLiteral("a.wav"), TakeTypes(0)); }, "refused"},
        {"missing take", true, [](auto& c) { return c.BeginTakeFileDownloadAsync(QStringLiteral("a.wav"), TakeTypes(0)); },
         "refused: Take files disabled while offline"},
        {"image download without a folder", false, [](auto& c) { return c.BeginImageFileDownloadAsync(QStringLiteral("a.png")); },
         "refused"},
        {"missing image", true, [](auto& c) { return c.BeginImageFileDownloadAsync(QStringLiteral("a.png")); },
         "refused: Could not download image"},
        {"upload start", false, [](auto& c) { return c.BeginLargeFileUploadAsync(); }, "ok"},
        {"EQ save", false, [](auto& c) { return c.SaveEqAsync(1, 1, {}); }, "ok"},
        {"sound-masking save", false, [](auto& c) { return c.SaveSoundMaskAsync(1, 1, {}); }, "ok"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDir(sitePath()).removeRecursively();
        // A new context for each row, or an upload begun by one row would still be there for the
        // next.
        context = contextFor();
        if (row.withFolder)
            Repositories::SystemFolder(SiteId).Open(true);
        EXPECT_EQ(answer(awaitTask(row.run(*context))), row.expected);
    }
    // A chunk longer than its buffer is refused, and the upload keeps what it had.
    awaitTask(context->BeginLargeFileUploadAsync());
    // These three bytes are the upload's whole content; the two refused chunks after them must add
    // nothing.
    awaitTask(context->UploadLargeFileBytesAsync("abc", 3));
    EXPECT_EQ(answer(awaitTask(context->UploadLargeFileBytesAsync("abc", 4))), "refused: The chunk holds 3 bytes, not 4");
    EXPECT_EQ(answer(awaitTask(context->UploadLargeFileBytesAsync("abc", -1))), "refused: The chunk holds 3 bytes, not -1");
    awaitTask(context->EndTakeFileUploadAsync(TakeSystem, QStringLiteral("b.wav"), TakeTypes(0)));
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("takes/b.wav"))), "abc");
    // Without a download the next chunk is none.
    EXPECT_FALSE(awaitTask(context->DownloadLargeFileAsync(0)));
}

TEST_F(ContextTransfersTest, HostedImagesComeFromTheImagesFolder)
{
    EXPECT_FALSE(awaitTask(context->GetHostedImageAsync(QStringLiteral("a.png"))));
    // Asking for an image must not make the site's folder.
    EXPECT_FALSE(QFileInfo::exists(sitePath()));
    upload("PNG!");
    awaitTask(context->EndAlertImageUploadAsync(QStringLiteral("a.png")));
    EXPECT_EQ(*awaitTask(context->GetHostedImageAsync(QStringLiteral("a.png"))), "PNG!");
    // With the images folder in place, a missing name gives empty bytes rather than no value, and
    // a file of that name is there afterwards.
    EXPECT_EQ(*awaitTask(context->GetHostedImageAsync(QStringLiteral("missing.png"))), QByteArray());
    EXPECT_TRUE(QFileInfo(sitePath(QStringLiteral("images/missing.png"))).isFile());
}

TEST_F(ContextTransfersTest, TemplateUploadsAreWrittenWhereTheLoadReadsThem)
{
    // The two shapes get different content, so a mix-up shows when they are read back.
    upload("horizontal");
    EXPECT_EQ(answer(awaitTask(context->EndMicTemplateImageUploadAsync(7))), "ok");
    upload("vertical");
    EXPECT_EQ(answer(awaitTask(context->EndMicTemplateVerticalImageUploadAsync(7))), "ok");
    EXPECT_EQ(awaitTask(context->GetHorizontalMicTemplateImageAsync(7)), "horizontal");
    EXPECT_EQ(awaitTask(context->GetVerticalMicTemplateImageAsync(7)), "vertical");
    // Both shapes share one folder and differ by a suffix; entryList sorts by name, which fixes
    // the order compared here.
    EXPECT_EQ(QDir(sitePath(QStringLiteral("images/templates"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("7.png"), QStringLiteral("7_vertical.png")}));
    // A template that was never uploaded throws, unlike a missing hosted image.
    EXPECT_THROW(awaitTask(context->GetVerticalMicTemplateImageAsync(8)), StorageError);
}

TEST_F(ContextTransfersTest, NamesFromOutsideMustBeBareFileNames)
{
    // The backslash and the colon are legal in Linux file names, yet names holding them must be
    // refused like the ones that climb out of the folder.
    const QString hostile[] = {QStringLiteral("../x.wav"), QStringLiteral("../../../etc/x"), QStringLiteral("/tmp/x.wav"),
                               QStringLiteral("a/b.wav"), QStringLiteral("a\\b.wav"), QStringLiteral(".."),
                               QStringLiteral("C:x.wav"), QStringLiteral("x\t.wav"), QString()};
    // With an upload present, a refusal is about the name and not about a missing stream.
    upload("RIFF");
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        const std::string refused = "refused: \"" + name.toStdString() + "\" is not a plain file name";
        EXPECT_EQ(answer(awaitTask(context->EndTakeFileUploadAsync(TakeSystem, name, TakeTypes(0)))), refused);
        EXPECT_EQ(answer(awaitTask(context->EndAlertImageUploadAsync(name))), refused);
        // There is no folder yet, and for a good name that gives a bare "refused"; the message
        // expected here needs the name to be looked at first.
        EXPECT_EQ(answer(awaitTask(context->BeginTakeFileDownloadAsync(name, TakeTypes(0)))), refused);
        EXPECT_EQ(answer(awaitTask(context->BeginImageFileDownloadAsync(name))), refused);
        // This call and the next return no response that could carry a message, so one answers
        // with no value and the other throws.
        EXPECT_FALSE(awaitTask(context->GetHostedImageAsync(name)));
        EXPECT_THROW(awaitTask(context->GetTakeFileDurationAsync(name)), StorageError);
    }
    // Nothing was touched: not even the system folder was made.
    EXPECT_TRUE(QDir(localData()).isEmpty());
}

TEST_F(ContextTransfersTest, TheLengthOfATake)
{
    // The order matters here. A missing system folder, and then one without takes, count as length
    // 0; once the rows have written takes, a missing file throws.
    EXPECT_EQ(awaitTask(context->GetTakeFileDurationAsync(QStringLiteral("a.wav"))), 0.0F);
    Repositories::SystemFolder folder(SiteId);
    folder.Open(true);
    EXPECT_EQ(awaitTask(context->GetTakeFileDurationAsync(QStringLiteral("a.wav"))), 0.0F);
    const struct {
        const char* name;
        QByteArray bytes;
        // No value stands for a file whose length cannot be read, where the call must throw.
        std::optional<float> seconds;
    } rows[] = {
        {"two-seconds.wav", wav(8000, 1, 16, 32000), 2.0F},
        {"stereo.wav", wav(44100, 2, 16, 44100 * 4 / 2), 0.5F},
        // A header that claims more than the file holds counts what is there.
        {"lying.wav", wav(8000, 1, 16, 16000, 4'000'000), 1.0F},
        {"text.wav", "This is no sound file, only text that says it is one.", std::nullopt},
        {"truncated.wav", wav(8000, 1, 16, 32000).left(30), std::nullopt},
        {"empty.wav", QByteArray(), std::nullopt},
    };
    // Length is data bytes over bytes per second: 32000 / (8000 * 2) = 2 s and 88200 / (44100 * 4)
    // = 0.5 s. The third row holds 16000 bytes, 1 s, where its claim would give 250 s. Cut to 30
    // bytes, the fifth row ends inside its format chunk.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        folder.Write({QStringLiteral("takes"), QLatin1String(row.name)}, row.bytes);
        if (row.seconds)
            EXPECT_FLOAT_EQ(awaitTask(context->GetTakeFileDurationAsync(QLatin1String(row.name))), *row.seconds);
        else
            EXPECT_THROW(awaitTask(context->GetTakeFileDurationAsync(QLatin1String(row.name))), StorageError);
    }
    EXPECT_THROW(awaitTask(context->GetTakeFileDurationAsync(QStringLiteral("missing.wav"))), StorageError);
}

TEST_F(ContextTransfersTest, NoLogOffline)
{
    // Expects no value at all, which is not the same as an empty log.
    EXPECT_FALSE(awaitTask(context->GetLogAsync(QStringLiteral("System"))));
}

} // namespace
