#include "model/records/TransferLimits.h"

#include <gtest/gtest.h>

using Model::TransferLimits;

// The scan passes over plain ASCII in blocks; what it must find is found at every place in a
// block and across the end of one (and in the short tail after the last whole block).
TEST(TransferLimits, Utf8ScanFindsEachProblemWhereverItStands)
{
    struct Case {
        const char* what;
        QByteArray bytes;   // put into a run of ASCII
        bool invalid;       // no UTF-8 (else a character XML forbids)
        char32_t forbidden; // for XML
    };
    const Case cases[] = {
        {"a stray continuation byte", "\x80", true, 0},
        {"a lead byte without its continuation", "\xc3" "a", true, 0},
        {"an overlong slash", "\xc0\xaf", true, 0},
        {"a surrogate", "\xed\xa0\x80", true, 0},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", true, 0},
        {"U+0001", "\x01", false, 0x01},
        {"U+001F", "\x1f", false, 0x1f},
        {"U+FFFE", "\xef\xbf\xbe", false, 0xFFFE},
        {"U+FFFF", "\xef\xbf\xbf", false, 0xFFFF},
    };
    // Before the problem: ASCII with what is allowed and must not stop the scan, plain ASCII
    // (passed over in long runs), or plain ASCII with line breaks and tabs.
    const QByteArray before[] = {"<a b=\"\t\r\n&amp;\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb5\"/>xyz0123456789",
                                 "<a b=\"c\"><d e=\"f g\"/>", "<a b=\"c\">\n\t<d e=\"f g\"/>\r\n"};
    const QByteArray& allowed = before[0];
    for (const Case& c : cases) {
        for (qsizetype at = 0; at < 210; ++at) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << at << " after text " << at % 3);
            QByteArray text;
            while (text.size() < at)
                text += before[at % 3];
            text.truncate(at);
            // A multi-byte character cut off at the end would be a problem of its own: pad with ASCII.
            for (qsizetype cut; (cut = TransferLimits::FirstInvalidUtf8(text)) >= 0;)
                text[cut] = 'x';
            text += c.bytes + QByteArray(qsizetype(at % 23), 'y');
            const TransferLimits::Utf8Scan xml = TransferLimits::ScanUtf8(text, true);
            EXPECT_EQ(TransferLimits::FirstInvalidUtf8(text), c.invalid ? at : -1);
            EXPECT_EQ(xml.invalidAt, c.invalid ? at : -1);
            EXPECT_EQ(xml.forbiddenAt, c.invalid ? -1 : at);
            EXPECT_EQ(xml.forbidden, c.forbidden);
        }
    }
    const TransferLimits::Utf8Scan clean = TransferLimits::ScanUtf8(allowed.repeated(5), true);
    EXPECT_EQ(clean.invalidAt, -1);
    EXPECT_EQ(clean.forbiddenAt, -1);
    EXPECT_FALSE(clean.references);
}

// A character reference is told to the caller wherever it stands (its value is checked after the
// parse); an ampersand of a named entity is not one.
TEST(TransferLimits, Utf8ScanTellsOfCharacterReferences)
{
    for (qsizetype at = 0; at < 100; ++at) {
        SCOPED_TRACE(at);
        const QByteArray before(at, 'a');
        EXPECT_TRUE(TransferLimits::ScanUtf8(before + "&#1;" + before, true).references);
        EXPECT_FALSE(TransferLimits::ScanUtf8(before + "&amp;#" + before, true).references);
        EXPECT_FALSE(TransferLimits::ScanUtf8(before + "&", true).references);
    }
}

// A tab, line feed or carriage return is told to the caller wherever it stands: alone in plain
// ASCII, and beside the bytes the scan looks at one by one ('&', a character beyond ASCII).
TEST(TransferLimits, Utf8ScanTellsOfTabsAndLineEnds)
{
    for (const char* neighbour : {"", "&", "\xc3\xa9"})
        for (qsizetype at = 0; at < 100; ++at) {
            SCOPED_TRACE(std::to_string(at) + neighbour);
            const QByteArray before = QByteArray(at, 'a') + neighbour;
            const QByteArray after = QByteArray(neighbour) + QByteArray(100 - at, 'a');
            for (const char blank : {'\t', '\n', '\r'})
                EXPECT_TRUE(TransferLimits::ScanUtf8(before + blank + after, true).whiteSpaceControls);
            EXPECT_FALSE(TransferLimits::ScanUtf8(before + ' ' + after, true).whiteSpaceControls);
        }
}
