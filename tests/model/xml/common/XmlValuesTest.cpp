/*
 * Checks the XML value helpers in both directions: what the writers put into a pugixml tree, and
 * what the readers and parsers make of text. Two ways of failing run through the tests: reading
 * gives an absent optional for missing or bad text, while writing throws an XmlWriteError that
 * names the place. Several tests hold no literal result but compare two routes to the same value,
 * such as the Utf8 parsers with the QString ones, or a written attribute with QString::toUtf8. The
 * tests build their own documents and share no state except the default QLocale, which one of them
 * changes and puts back.
 */
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlValues.h"

#include "support/TransferForms.h"
#include "support/XmlTestText.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using Model::Serialization::XmlWriteError;
using Model::Serialization::XmlValues;
using X = XmlValues;

TEST(XmlValues, ValueElementsLeaveOutBlankTextsAndPutInstanceFirst)
{
    // An absent optional, a null string and three spaces each leave no element behind. Blankness
    // decides only whether the element is written: the text for D keeps its outer spaces, so
    // nothing is trimmed on the way out.
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("r");
    X::WriteInstanceValueString(root, "A", std::optional<QString>());
    X::WriteInstanceValueString(root, "B", QString());
    X::WriteInstanceValueString(root, "C", QStringLiteral("   "));
    X::WriteInstanceValueString(root, "IP", 2, QStringLiteral("10.0.0.2"));
    X::WriteInstanceValueString(root, "D", QStringLiteral(" x & \"y\" "));
    EXPECT_EQ(XmlTest::text(document), R"(<r><IP instance="2" value="10.0.0.2"/><D value=" x &amp; &quot;y&quot; "/></r>)");
}

TEST(XmlValues, InstanceLookupCountsUnnumberedAndUnreadableAsOne)
{
    // The third element's instance "x" is unreadable and counts as 1, as does the first one's
    // missing instance. Both match a lookup for 1, and the earlier in document order wins.
    // Position plays no part, so asking for 3 finds nothing although there are three IP elements.
    const auto document = XmlTest::parse(
        R"(<d><IP value="first"/><IP instance="2" value="second"/><IP instance="x" value="third"/></d>)");
    const pugi::xml_node d = document.document_element();
    EXPECT_EQ(X::ReadInstanceValueString(d, "IP", 1, "value"), QStringLiteral("first"));
    EXPECT_EQ(X::ReadInstanceValueString(d, "IP", 2, "value"), QStringLiteral("second"));
    EXPECT_EQ(X::ReadInstanceValueString(d, "IP", 3, "value"), std::nullopt);

    const auto unreadable = XmlTest::parse(R"(<d><IP instance="one" value="a"/><IP instance="2" value="b"/></d>)");
    EXPECT_EQ(X::ReadInstanceValueString(unreadable.document_element(), "IP", 1, "value"), QStringLiteral("a"));
    // Surrounding spaces are accepted by the integer reader: " 7 " gives 7.
    EXPECT_EQ(X::ReadInstanceValueInt(XmlTest::parse(R"(<d><N instance="2" value=" 7 "/></d>)").document_element(), "N", 2,
                                      "value"),
              7);
}

TEST(XmlValues, PlainReadersTakeTheFirstChild)
{
    // A duplicate V is ignored, not refused. An element without the value attribute and an element
    // that does not exist give the same absent result, so a caller cannot tell them apart.
    const auto document = XmlTest::parse(R"(<d><V value="1"/><V value="2"/><E/></d>)");
    const pugi::xml_node d = document.document_element();
    EXPECT_EQ(X::ReadInt(d, "V", "value"), 1);
    EXPECT_EQ(X::ReadValueAttributeFromChildElement(d, "E"), std::nullopt);
    EXPECT_EQ(X::ReadValueAttributeFromChildElement(d, "Missing"), std::nullopt);
}

TEST(XmlValues, TypedParsersNeverFailAndGiveAbsentForBadText)
{
    // An empty {} in the table means the parser has to return an absent optional, not zero or
    // false.
    struct Case {
        const char* text;
        std::optional<qint32> integer;
        std::optional<bool> boolean;
        std::optional<double> real;
    };
    // The same text can be good for one type and bad for another. 2147483648 is one more than a
    // qint32 holds, so it is absent as an integer, not wrapped, and still a real. 2.5 is not cut
    // to 2. A comma is no decimal separator, and booleans match in any letter case but only as
    // words.
    const Case cases[] = {
        {"", {}, {}, {}},
        {"   ", {}, {}, {}},
        {"12a", {}, {}, {}},
        {" 42 ", 42, {}, 42.0},
        {"-7", -7, {}, -7.0},
        {"+3", 3, {}, 3.0},
        {"2147483648", {}, {}, 2147483648.0},
        {"True", {}, true, {}},
        {"true", {}, true, {}},
        {" TRUE ", {}, true, {}},
        {"False", {}, false, {}},
        {"yes", {}, {}, {}},
        {"2.5", {}, {}, 2.5},
        {"1,5", {}, {}, {}},
        {"1E-05", {}, {}, 1e-05},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(X::ParseInt(text), c.integer) << c.text;
        EXPECT_EQ(X::ParseBool(text), c.boolean) << c.text;
        EXPECT_EQ(X::ParseDouble(text), c.real) << c.text;
    }
    // The same rules seen through a document: an empty value, trailing letters and a missing
    // element all read as absent, while spaces around a number do no harm.
    const auto document = XmlTest::parse(R"(<d><A value=""/><B value="12x"/><C value=" 12 "/></d>)");
    EXPECT_EQ(X::ReadInt(document.document_element(), "A", "value"), std::nullopt);
    EXPECT_EQ(X::ReadInt(document.document_element(), "B", "value"), std::nullopt);
    EXPECT_EQ(X::ReadInt(document.document_element(), "C", "value"), 12);
    EXPECT_EQ(X::ReadInt(document.document_element(), "Missing", "value"), std::nullopt);
}

// The readers of document text take their own way for plain ASCII; every text must read as the
// general parsers read it.
TEST(XmlValues, DocumentTextParsersAgreeWithTheGeneralOnes)
{
    // The list sits on the edges: both ends of the signed and unsigned 32-bit ranges, doubled
    // signs, overflowing exponents and spellings of infinity. The last row is not ASCII: a 7
    // between no-break spaces, a full-width 7 and an accented letter. The literals are split after
    // \xa0 because a hex escape would otherwise take the following 7 as another digit.
    const char* const texts[] = {
        "", " ", "0", "-0", "+0", "007", " 42 ", "\t-7\n", "+3", "+-3", "-", "+", "--1", "1 2", "12a", "0x10",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296", "99999999999999999999",
        "True", "true", "TRUE", " true ", "False", "false", "fAlse", "yes", "1",
        "2.5", "-2.5", "+2.5", ".5", "5.", "1E-05", "1e400", "-1e400", "1,5", "NaN", "nan", "INF", "Infinity", "-Infinity", "+infinity", "-NaN", "e5",
        "\xc2\xa0" "7" "\xc2\xa0", "\xef\xbc\x97", "\xc3\xa9", "7\xc3\xa9",
    };
    for (const char* text : texts) {
        const QString general = QString::fromUtf8(text);
        EXPECT_EQ(X::ParseIntUtf8(text), X::ParseInt(general)) << text;
        EXPECT_EQ(X::ParseUintUtf8(text), X::ParseUint(general)) << text;
        EXPECT_EQ(X::ParseBoolUtf8(text), X::ParseBool(general)) << text;
        // NaN is unequal to itself, so plain equality would fail where both parsers read NaN. The
        // second half accepts that case, and only if both values are present; two absent values
        // are already equal.
        const auto same = [](auto a, auto b) { return a == b || (a && b && std::isnan(*a) && std::isnan(*b)); };
        EXPECT_TRUE(same(X::ParseDoubleUtf8(text), X::ParseDouble(general))) << text;
        EXPECT_TRUE(same(X::ParseFloatUtf8(text), X::ParseFloat(general))) << text;
    }
}

// Whole numbers take a short way of their own; with a fraction of ".0" they take the general
// conversion, which they must match, the sign of zero and the last digit the type holds included.
TEST(XmlValues, WholeRealsReadAsTheirFractionalForms)
{
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; its nearest float is
    // 16777216. 9007199254740993 is 2^53 + 1 and does the same to a double. The longest text has
    // twenty digits, more than a 64-bit integer can take.
    const char* const texts[] = {"0", "-0", "+0", "007", "-10", " 3 ", "999999", "9999999", "16777217",
                                 "123456789012345", "9007199254740993", "-999999999999999", "99999999999999999999"};
    for (const char* text : texts) {
        // Trimming comes first because " 3 " with ".0" added would be " 3 .0", which is no number.
        const QString whole = QString::fromLatin1(text).trimmed();
        const QString fractional = whole + QStringLiteral(".0");
        const auto real = X::ParseDouble(whole);
        const auto expected = X::ParseDouble(fractional);
        // ASSERT and not EXPECT, since the lines below dereference both optionals.
        ASSERT_TRUE(real && expected) << text;
        EXPECT_EQ(*real, *expected) << text;
        // -0.0 == 0.0 holds, so a lost minus sign would pass the comparison above; only the sign
        // bit shows it.
        EXPECT_EQ(std::signbit(*real), std::signbit(*expected)) << text;
        // The temporary byte array lives until the end of this statement, long enough for the
        // parser to read through the pointer.
        const auto single = X::ParseFloatUtf8(whole.toLatin1().constData());
        const auto expectedSingle = X::ParseFloat(fractional);
        ASSERT_TRUE(single && expectedSingle) << text;
        EXPECT_EQ(*single, *expectedSingle) << text;
        EXPECT_EQ(std::signbit(*single), std::signbit(*expectedSingle)) << text;
    }
}

// Documents are read the same whatever the operator's regional settings.
TEST(XmlValues, DatesTimesAndRealsIgnoreTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault. The default holds for the whole process, and later tests would run with German
    // settings if it were not put back at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a decimal comma, so a reader that followed the locale would trip over "2.5".
    // The two dates cover a month-first form with AM and the ISO form, whose Z has to come back as
    // Kind::Utc.
    const auto document = XmlTest::parse(R"(<d t="7:30" r="2.5"><S value="1/1/0001 8:00:00 AM"/><I value="2024-03-05T06:07:08Z"/></d>)");
    const pugi::xml_node d = document.document_element();
    EXPECT_EQ(X::ReadTimeSpan(d, "t"), Model::TimeSpan::fromHms(7, 30, 0));
    EXPECT_EQ(X::ReadDouble(d, "r"), 2.5);
    EXPECT_EQ(X::ReadDateTime(d, "S", "value"), Model::DateTime::fromParts(1, 1, 1, 8, 0, 0));
    EXPECT_EQ(X::ReadDateTime(d, "I", "value"),
              Model::DateTime::fromParts(2024, 3, 5, 6, 7, 8, 0, Model::DateTime::Kind::Utc));
    QLocale::setDefault(previous);
}

TEST(XmlValues, NormalizeEndTagsPrintsEmptyElementsSelfClosingAndKeepsText)
{
    // Comments have to be asked for: parse_default drops them, and the check that the copy keeps
    // the note would have nothing to look at.
    const auto document = XmlTest::parse(R"(<root a="1" b=""><empty></empty>text<!--note--><full x="y"><inner></inner></full></root>)",
                                      pugi::parse_default | pugi::parse_comments);
    const pugi::xml_node original = document.document_element();
    const auto copy = X::NormalizeEndTags(original);
    EXPECT_EQ(XmlTest::text(copy), R"(<root a="1" b=""><empty/>text<!--note--><full x="y"><inner/></full></root>)");
    EXPECT_EQ(original.first_child().name(), std::string("empty")); // the original is untouched
}

// Texts go into the document as UTF-8 the way QString::toUtf8 makes it; a character XML 1.0
// cannot carry is refused, naming the place, instead of being cut off or replaced.
TEST(XmlValues, AttributeTextsAreUtf8AndUncarriedCharactersAreRefused)
{
    const QString texts[] = {
        QStringLiteral("Zone 1.1 étage"),
        QString::fromUtf8("分区 ✓ \xF0\x9F\x94\x8A"), // three-byte characters and a surrogate pair
        QString(300, u'é'),                            // longer than the stack buffer's first guess
        QStringLiteral("tab\tline\ncr\r"),
    };
    for (const QString& text : texts) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("r");
        X::SetAttribute(root, "a", text);
        // The value is read back up to its terminator, so a conversion that stopped early would
        // show as a shorter array. The 300 accented letters take 600 bytes.
        EXPECT_EQ(QByteArray(root.attribute("a").value()), text.toUtf8()) << text.toStdString();
    }
    struct Refused {
        QString text;
        const char* character;
    };
    // The first text gives its length, 6 + 1 + 5 = 12 units, because fromUtf16 would otherwise
    // stop at the zero. The surrogates stand once before and once after a plain letter, so both
    // halves of a pair are met alone.
    const Refused refused[] = {
        {QString::fromUtf16(u"before\0after", 12), "U+0000"},
        {QString(QChar(0xD800)) + QLatin1Char('x'), "the unpaired surrogate U+D800"},
        {QLatin1Char('x') + QString(QChar(0xDC00)), "the unpaired surrogate U+DC00"},
        {QString(QChar(0x0B)), "U+000B"},
        {QString(QChar(0x1F)), "U+001F"},
        {QString(QChar(0xFFFE)), "U+FFFE"},
        {QString(QChar(0xFFFF)), "U+FFFF"},
    };
    for (const auto& c : refused) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("r");
        try {
            X::SetAttribute(root, "a", c.text);
            ADD_FAILURE() << c.character << " was written";
        } catch (const XmlWriteError& error) {
            // The whole message is compared once, for attributes: it names the attribute, the
            // element and the character. The two writers below are checked only for the place they
            // name.
            EXPECT_EQ(error.message(), QStringLiteral("attribute `a` of `r`: the text holds %1, which XML does not allow")
                                           .arg(QLatin1String(c.character)));
        }
        try {
            // Blank texts are left out without an error, and Qt counts U+000B as white space. The
            // added x keeps the text from being blank, so the character has to be refused.
            X::WriteInstanceValueString(root, "Desc", c.text + u'x');
            ADD_FAILURE() << c.character << " was written";
        } catch (const XmlWriteError& error) {
            EXPECT_TRUE(error.message().startsWith(u"value element `Desc` of `r`: ")) << error.message().toStdString();
        }
        try {
            X::SetText(root.append_child("t"), c.text);
            ADD_FAILURE() << c.character << " was written";
        } catch (const XmlWriteError& error) {
            EXPECT_TRUE(error.message().startsWith(u"text of `t`: ")) << error.message().toStdString();
        }
    }
}

// Whatever the position of a character that is not plain printable ASCII, relative to the groups
// of characters the conversion takes at once, it is converted or refused at that position.
TEST(XmlValues, Utf8ConversionFindsEachCharacterWhereItStands)
{
    struct Odd {
        char16_t character;
        bool refused;
    };
    const Odd odds[] = {{u'\x01', true}, {u'\x1F', true}, {u'\t', false}, {u' ', false}, {u'\x7F', false},
                        {u'\x80', false}, {u'é', false}, {0xFFFE, true}};
    // With lengths 1 to 9 and every position in each there are 45 texts for an odd character, 360
    // in all. An error at the seam between a group and its remainder shows up for some pair of
    // length and position.
    for (const Odd& odd : odds)
        for (qsizetype length = 1; length <= 9; ++length)
            for (qsizetype at = 0; at < length; ++at) {
                QString text(length, u'a');
                text[at] = QChar(odd.character);
                X::ShortUtf8 utf8;
                // The result is the index of the first character refused, or -1 when the whole
                // text was converted into the buffer. For U+0001 at index 4 of five characters it
                // has to be 4.
                const qsizetype refusedAt = X::toUtf8(text, utf8);
                if (odd.refused) {
                    EXPECT_EQ(refusedAt, at) << int(odd.character) << " in " << length;
                } else {
                    EXPECT_EQ(refusedAt, -1) << int(odd.character) << " in " << length;
                    EXPECT_EQ(QByteArray(utf8.constData(), utf8.size()), text.toUtf8()) << int(odd.character) << " in " << length;
                }
            }
}

// A carriage return survives in attributes and, written as a reference, in element text; a
// strict parser reads every such document.
TEST(XmlValues, CarriageReturnsSurviveThePrintedDocument)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("r");
    X::SetAttribute(root, "a", u"1\r2\r\n3");
    X::SetText(root.append_child("t"), u"4\r5\r\n6");
    const QByteArray text = X::ToXmlText(root);
    // A line feed is written as a reference in an attribute but stays as it is in element text. A
    // bare carriage return would not last in either place, since XML parsers turn it into a line
    // feed on reading.
    EXPECT_EQ(text, "<r a=\"1&#13;2&#13;&#10;3\"><t>4&#13;5&#13;\n6</t></r>");
    const auto read = XmlTest::parse(text.constData());
    EXPECT_STREQ(read.document_element().attribute("a").value(), "1\r2\r\n3");
    EXPECT_STREQ(read.document_element().child("t").text().get(), "4\r5\r\n6");
    EXPECT_EQ(TransferForms::strictXmlProblem(text), QString());
}

// A dial-out time-out travels in whole milliseconds, worked out in double precision: every one
// the form can carry reads back as the same seconds, and any other is refused, never written as
// "1001.00006" (which read back as absent).
TEST(XmlValues, TimeOutsTravelAsWholeMilliseconds)
{
    // The device node only tells the writer which element to name if it refuses a value.
    pugi::xml_document document;
    const pugi::xml_node device = document.append_child("device");
    // Every millisecond up to ten minutes, then a step through the rest of what 32 bits hold (a
    // single-precision real holds every whole millisecond up to about 4.6 hours exactly).
    for (qint64 milliseconds = 0; milliseconds <= std::numeric_limits<qint32>::max(); milliseconds += milliseconds < 600'000 ? 1 : 7919) {
        // The counter is 64 bits wide because its last step goes past the largest qint32; the cast
        // here is within range thanks to the loop's condition.
        const float seconds = X::SecondsOfMilliseconds(qint32(milliseconds));
        // A refusal becomes an absent optional, so the check below can weigh it together with the
        // milliseconds instead of ending the test.
        const auto back = [&]() -> std::optional<QString> {
            try {
                return X::MillisecondsText(seconds, device, "DialoutRingingTimeoutMS");
            } catch (const XmlWriteError&) {
                return std::nullopt;
            }
        }();
        // Past what a float tells apart, a time-out is refused or written as a whole number that
        // reads back as the same seconds; never changed.
        if (back ? X::SecondsOfMilliseconds(back->toInt()) != seconds : milliseconds <= 16'000'000) {
            // Reached when a written text reads back as other seconds, or when a value up to
            // 16,000,000 ms is refused. Below 16,384 seconds neighbouring floats are at most 2^-10
            // s apart, under a millisecond; above it the gap is nearly 2 ms, and two millisecond
            // counts can share one float. The loop stops at the first failure, which would
            // otherwise repeat up to millions of times.
            ADD_FAILURE() << milliseconds << " ms";
            break;
        }
    }
    // 1.001F really holds about 1.00100005, so a thousand times it is not whole. It still has to
    // give 1001, because 1001 ms reads back as that same float.
    EXPECT_EQ(X::MillisecondsText(1.001F, device, "DialoutRingingTimeoutMS"), QStringLiteral("1001"));
    EXPECT_EQ(X::MillisecondsText(2.5F, device, "DialoutRingingTimeoutMS"), QStringLiteral("2500"));
    EXPECT_EQ(X::MillisecondsText(-3.0F, device, "DialoutRingingTimeoutMS"), QStringLiteral("-3000"));
    // Each of these would come back changed: 1.0005 s is half a millisecond off a whole one, minus
    // zero would lose its sign, 1e30 exceeds 32 bits, and the smallest denormal would become zero.
    for (const float refused : {1.0005F, -0.0F, 1e30F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::denorm_min()}) {
        try {
            X::MillisecondsText(refused, device, "DialoutRingingTimeoutMS");
            ADD_FAILURE() << refused << " was written";
        } catch (const XmlWriteError& error) {
            EXPECT_TRUE(error.message().startsWith(u"`DialoutRingingTimeoutMS` of `device`: ")) << error.message().toStdString();
        }
    }
}
