#include "model/xml/common/XmlUtf8Text.h"

#include <QByteArray>
#include <gtest/gtest.h>

using Model::Serialization::XmlUtf8Text;

// The decoder reads ASCII and two-byte sequences itself and leaves everything else to Qt: for
// every text, well-formed or not, it must give what QString::fromUtf8 gives, to the code unit.
TEST(XmlUtf8Text, GivesWhatQtGivesForEveryText)
{
    const QByteArray texts[] = {
        "",
        "Zone 1",
        "exactly8",                       // one whole word of ASCII
        "seventeen bytes!!",              // words, then a tail
        "Zone 1.1 \xC3\xA9tage",          // a two-byte letter after a word of ASCII
        "\xC3\xA9",                       // two-byte only
        "abcdefg\xC3\xA9",                // the sequence across the first word's end
        "\xC2\x80\xDF\xBF",               // the first and last two-byte characters
        "caf\xC3\xA9 \xE2\x82\xAC",       // a three-byte sequence after two-byte ones
        "\xF0\x9F\x94\x94 bell",          // four bytes: a surrogate pair
        "\xEF\xBB\xBF" "mark",            // a byte-order mark stays as Qt keeps it
        "\xC3",                           // a lead at the end
        "\xC3" "A",                       // a lead without its continuation
        "\x80 alone",                     // a continuation without a lead
        "\xC0\x80",                       // overlong NUL
        "\xC1\xBF",                       // overlong ASCII
        "\xFF\xFE",                       // no UTF-8 at all
    };
    for (const QByteArray& text : texts) {
        const QString expected = QString::fromUtf8(text);
        const QString read = XmlUtf8Text::Read(text.constData());
        EXPECT_EQ(read, expected) << text.toHex().constData();
        EXPECT_EQ(read.size(), expected.size()) << text.toHex().constData();
    }
}
