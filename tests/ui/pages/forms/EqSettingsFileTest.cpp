// The EQ settings file: the bytes written (UTF-16 LE without a byte-order mark, MakePerm "False",
// no declaration), files of other encodings read back, and every bad file refused with nothing
// read.

#include "ui/pages/forms/EqSettingsFile.h"

#include "ui/pages/commands/DeviceCommands.h"

#include "support/FileModes.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Views::Commands::DeviceCommands;
using Views::Common::EqSettingsFile;
using Views::Common::EqSettingsFileError;

// The gains -4.5 and 3 are exact in binary, so they can be compared for equality after the trip
// through text.
Model::EQ sampleEq()
{
    Model::EQ eq;
    eq.DeviceID = 4;
    eq.ZoneID = 2;
    eq.Gain = -4.5;
    eq.Bypass = true;
    Model::EQBand band;
    band.Gain = 3;
    eq.Bands = QList<Model::EQBand>{band};
    return eq;
}

struct EqSettingsFileTest : ::testing::Test {
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The QFile closes when the function returns, so all bytes are on disk before the caller reads
    // them. Writing to an existing name replaces its content, which lets the loops reuse one file.
    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

TEST_F(EqSettingsFileTest, TheFileIsTheElementInUtf16WithoutAMark)
{
    const QString file = path("eq.xml");
    EqSettingsFile::Write(file, DeviceCommands::EqDocument(sampleEq(), false));
    // Mode 0600 gives read and write to the owner and nothing to group or others.
    EXPECT_EQ(TestSupport::ModeOf(file), 0600);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    ASSERT_GE(bytes.size(), 4);
    // In UTF-16 LE the character '<' is the bytes 3C 00. Big-endian would begin 00 3C and a
    // byte-order mark FF FE, so these two bytes settle both questions.
    EXPECT_EQ(bytes[0], '<');
    EXPECT_EQ(bytes[1], '\0') << "little-endian, no byte-order mark";
    // Two bytes make one UTF-16 unit, hence the halved size. The units are taken in the host's
    // byte order, so the text comes out right on a little-endian machine.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_FALSE(text.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(text.contains(QStringLiteral("MakePerm=\"False\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n  <"))) << "indented";

    const Model::EQ back = EqSettingsFile::ReadEq(file);
    EXPECT_EQ(back.Gain, -4.5);
    EXPECT_EQ(back.Bypass, true);
    ASSERT_TRUE(back.Bands && back.Bands->size() == 1);
    EXPECT_EQ(back.Bands->at(0).Gain, 3);
}

TEST_F(EqSettingsFileTest, OtherEncodingsReadTheSame)
{
    std::ostringstream out;
    // Saved without a declaration, so the cases below can put their own in front without ending up
    // with two.
    DeviceCommands::EqDocument(sampleEq(), true).save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    const QString text = QString::fromStdString(out.str());
    // These encoders write no byte-order mark unless asked to, so the cases that need one add its
    // bytes by hand.
    QStringEncoder be(QStringConverter::Utf16BE);
    QStringEncoder le(QStringConverter::Utf16LE);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[]{
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a mark and a declaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + text.toUtf8()},
        {"UTF-16 LE with a mark", "\xFF\xFE" + QByteArray(le.encode(text))},
        {"UTF-16 BE without a mark", QByteArray(be.encode(text))},
        {"UTF-16 LE with a declaration", QByteArray(le.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>") + text))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = path("in.xml");
        write(file, c.Bytes);
        const Model::EQ back = EqSettingsFile::ReadEq(file);
        EXPECT_EQ(back.Gain, -4.5);
        EXPECT_TRUE(back.Bypass) << "MakePerm \"True\" is read like \"False\"";
    }
}

TEST_F(EqSettingsFileTest, BadFilesAreRefused)
{
    const struct {
        const char* Name;
        // Data with zero bytes is given an explicit length, as a plain C string would end at the
        // first zero. The last case has 11 bytes: five whole UTF-16 units and one byte left over.
        QByteArray Bytes;
        // The size limit passed to ReadEq. The "too large" element is well-formed but 15 bytes
        // long against a limit of 8, so its size alone gets it refused.
        qint64 Max;
    } cases[]{
        {"empty", QByteArray(), EqSettingsFile::DefaultMaxBytes},
        {"no XML", "Gain = 3", EqSettingsFile::DefaultMaxBytes},
        {"cut short", "<Eq Gain=\"3\"><Bands>", EqSettingsFile::DefaultMaxBytes},
        {"unknown encoding", QByteArray("\0\0\0<", 4), EqSettingsFile::DefaultMaxBytes},
        {"too large", "<Eq Gain=\"3\" />", 8},
        {"half a UTF-16 character", QByteArray("<\0E\0q\0/\0>\0\xD8", 11), EqSettingsFile::DefaultMaxBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = path("bad.xml");
        write(file, c.Bytes);
        EXPECT_THROW(EqSettingsFile::ReadEq(file, c.Max), EqSettingsFileError);
    }
    // A file that is not there is reported with the same exception type as a bad one, so callers
    // need a single handler.
    EXPECT_THROW(EqSettingsFile::Read(path("missing.xml")), EqSettingsFileError);
}

TEST_F(EqSettingsFileTest, AFailedWriteKeepsTheOldFile)
{
    const QString file = path("keep.xml");
    EqSettingsFile::Write(file, DeviceCommands::EqDocument(sampleEq(), false));
    // The folders in this path do not exist. Write does not create them but throws, with the same
    // error type that reading uses.
    EXPECT_THROW(EqSettingsFile::Write(folder.filePath(QStringLiteral("no/such/folder/eq.xml")), DeviceCommands::EqDocument(sampleEq(), false)),
                 EqSettingsFileError);
    EXPECT_EQ(EqSettingsFile::ReadEq(file).Gain, -4.5);
}

} // namespace
