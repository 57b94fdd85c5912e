/*
 * Checks the Md5 class against Qt's own digest, which referenceDigest() supplies in upper-case
 * hex, the form FingerPrint() returns. Setting a value, as text or as bytes, raises one signal
 * before the digest is replaced and one after it. A listener can therefore still read the old
 * digest from the sender in the first, and receives the new one with the second.
 */
#include "config/tools/md5/Md5.h"
#include "config/tools/md5/Md5Helper.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

using ConfigurationObjects::Tools::Md5;
using ConfigurationObjects::Tools::Md5ChangedEventArgs;
using ConfigurationObjects::Tools::Md5ChangingEventArgs;
using ConfigurationObjects::Tools::Md5Helper;

namespace {

QString referenceDigest(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

// Every length from empty through many blocks covers each padding case (55, 56..63, 64 bytes and
// the block boundaries after them).
TEST(Md5, MatchesReferenceDigestForEveryLengthUpTo1000)
{
    // One object serves every length, so state left over from an earlier digest would show as a
    // mismatch.
    Md5 md5;
    QByteArray data;
    for (int length = 0; length <= 1000; ++length) {
        md5.SetValueAsByte(data);
        ASSERT_EQ(md5.FingerPrint(), referenceDigest(data)) << "length " << length;
        // Appended after the comparison, so the first round hashes zero bytes and data holds
        // exactly length bytes each time. The pattern starts 7, 38, 69 and so varies from byte to
        // byte.
        data.append(static_cast<char>((length * 31 + 7) & 0xFF));
    }
}

TEST(Md5, NewObjectHoldsDigestOfZeroBytesAndKnownTexts)
{
    Md5 md5;
    EXPECT_EQ(md5.FingerPrint(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    md5.SetValue(QStringLiteral("The quick brown fox jumps over the lazy dog"));
    EXPECT_EQ(md5.FingerPrint(), QStringLiteral("9E107D9D372BB6826BD81D3542A419D6"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(md5.FingerPrint()).hasMatch());
}

TEST(Md5, TextHashesAsLowBytesOfItsCodeUnits)
{
    Md5 md5;
    // 0x0100 loses its high byte and hashes as one zero byte. Value() then gives U+0000, so such
    // text does not come back.
    md5.SetValue(QString(QChar(0x0100)));
    EXPECT_EQ(md5.FingerPrint(), referenceDigest(QByteArray(1, '\0')));
    EXPECT_EQ(md5.Value(), QString(QChar(0x0000)));

    // U+00E9 becomes the single byte E9, not the two bytes it has in UTF-8.
    md5.SetValue(QStringLiteral("\u00E9t\u00E9"));
    EXPECT_EQ(md5.FingerPrint(), referenceDigest(QByteArray("\xE9t\xE9")));
    EXPECT_EQ(md5.Value(), QStringLiteral("\u00E9t\u00E9"));
}

TEST(Md5, InputIsNotSharedWithTheCaller)
{
    Md5 md5;
    QByteArray data("abc");
    md5.SetValueAsByte(data);
    // Changes the caller's array after the call; the object must keep both the old bytes and their
    // digest.
    data[0] = 'x';
    EXPECT_EQ(md5.ValueAsByte(), QByteArray("abc"));
    EXPECT_EQ(md5.FingerPrint(), referenceDigest("abc"));

    QByteArray out = md5.ValueAsByte();
    out[0] = 'y';
    EXPECT_EQ(md5.ValueAsByte(), QByteArray("abc"));

    md5.SetValueAsByte(QByteArray());
    EXPECT_EQ(md5.FingerPrint(), referenceDigest(QByteArray()));
    EXPECT_TRUE(md5.ValueAsByte().isEmpty());
}

TEST(Md5, ChangingSeesOldDigestAndChangedCarriesNewOne)
{
    Md5 md5;
    const QString emptyDigest = md5.FingerPrint();
    QStringList seen;
    QObject::connect(&md5, &Md5::OnValueChanging, [&](Md5* sender, const Md5ChangingEventArgs& e) {
        EXPECT_EQ(sender, &md5);
        seen << QStringLiteral("changing %1 old %2").arg(QString::fromLatin1(e.NewData()), sender->FingerPrint());
    });
    QObject::connect(&md5, &Md5::OnValueChanged, [&](Md5* sender, const Md5ChangedEventArgs& e) {
        EXPECT_EQ(sender, &md5);
        seen << QStringLiteral("changed %1 new %2").arg(QString::fromLatin1(e.NewData), e.FingerPrint);
    });

    md5.SetValue(QStringLiteral("abc"));
    md5.SetValueAsByte(QByteArray("de"));

    EXPECT_EQ(seen, QStringList({
                        QStringLiteral("changing abc old ") + emptyDigest,
                        QStringLiteral("changed abc new ") + referenceDigest("abc"),
                        QStringLiteral("changing de old ") + referenceDigest("abc"),
                        QStringLiteral("changed de new ") + referenceDigest("de"),
                    }));
}

TEST(Md5Helper, RotateAndReverse)
{
    EXPECT_EQ(Md5Helper::RotateLeft(0x80000001u, 1), 0x00000003u);
    EXPECT_EQ(Md5Helper::RotateLeft(0x12345678u, 0), 0x12345678u);
    // Counts work modulo 32: 32 changes nothing, and -1 is one step to the right. A plain C++
    // shift by 32 or by a negative count would be undefined.
    EXPECT_EQ(Md5Helper::RotateLeft(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(Md5Helper::RotateLeft(0x00000003u, -1), 0x80000001u);
    EXPECT_EQ(Md5Helper::ReverseByte(0x12345678u), 0x78563412u);
}
