/*
 * Checks how StringFormat::Format fills numbered placeholders from its arguments, applies the
 * width or number format written in an item, and leaves items it cannot fill in the output. The
 * tests compare complete output strings, so literal text around the items is covered as well. Bad
 * format strings are expected to give a result rather than an exception.
 */
#include "strings/StringFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Types::StringFormat;

TEST(StringFormat, FillsNumberedPlaceholdersInAnyOrder)
{
    EXPECT_EQ(StringFormat::Format(u"Are you sure you wish to Delete <{0}>?", u"Zone 1"_s),
              u"Are you sure you wish to Delete <Zone 1>?"_s);
    // The same arguments fill the English and the Chinese order of one description.
    const auto relative = [](QStringView format) {
        // Seven arguments serve the indexes 0 to 6, and 15 is passed as a number among texts. The
        // Chinese format begins with {2}, so an argument must be chosen by index and not by
        // position.
        return StringFormat::Format(format, u"first"_s, u"Monday"_s, u"1/1/2024"_s, u"12/31/2024"_s,
                                    u"08:00"_s, 15, u"17:00"_s);
    };
    EXPECT_EQ(relative(u"Every {0} {1} of the month between {2} and {3}, starting at {4} and repeating every {5} until {6}"),
              u"Every first Monday of the month between 1/1/2024 and 12/31/2024, starting at 08:00 and repeating every 15 until 17:00"_s);
    EXPECT_EQ(relative(u"在{2}和{3}间的每个月的{0} {1},从{4}开始,每{5}重复,直到{6}"),
              u"在1/1/2024和12/31/2024间的每个月的first Monday,从08:00开始,每15重复,直到17:00"_s);
    EXPECT_EQ(StringFormat::Format(u"{0}{0}{1}", u"a"_s, u"b"_s), u"aab"_s);
}

TEST(StringFormat, FormatItems)
{
    // Digit counts are minimums: D4 turns -7 into "-0007", with the sign outside the four digits,
    // and "000" leaves 1234 uncut. F1 rounds 2.26 to 2.3. A positive width pads on the left, a
    // negative one on the right. A number format on a text argument has no effect.
    const std::pair<QString, QString> cases[] = {
        {StringFormat::Format(u"{0:D4}", 7), u"0007"_s},
        {StringFormat::Format(u"{0:D4}", -7), u"-0007"_s},
        {StringFormat::Format(u"{0:D}", 123), u"123"_s},
        {StringFormat::Format(u"{0:X2}-{1:x2}", 10, 255u), u"0A-ff"_s},
        {StringFormat::Format(u"{0:0000}", 42), u"0042"_s},
        {StringFormat::Format(u"{0:000}", 1234), u"1234"_s},
        {StringFormat::Format(u"{1:00}:{0:00}", 5, 9), u"09:05"_s},
        {StringFormat::Format(u"{0:F1}", 2.26), u"2.3"_s},
        {StringFormat::Format(u"{0:0.00}", 3.14159), u"3.14"_s},
        {StringFormat::Format(u"{0}", 0.1), u"0.1"_s},
        {StringFormat::Format(u"[{0,5}][{0,-5}]", u"ab"_s), u"[   ab][ab   ]"_s},
        {StringFormat::Format(u"{0:D4}", u"text"_s), u"text"_s},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(StringFormat, MalformedItemsAreKeptAsWritten)
{
    // Doubled braces yield single literal ones. With one argument, {1} has nothing to fill it and
    // stays. The index 99999999999 exceeds 32 bits and must not wrap round to a valid argument.
    const std::pair<QString, QString> cases[] = {
        {StringFormat::Format(u"{{0}} is {0}", u"x"_s), u"{0} is x"_s},
        {StringFormat::Format(u"{1} and {0}", u"x"_s), u"{1} and x"_s},
        {StringFormat::Format(u"open {0", u"x"_s), u"open {0"_s},
        {StringFormat::Format(u"{a} }{", u"x"_s), u"{a} }{"_s},
        {StringFormat::Format(u"{99999999999}", u"x"_s), u"{99999999999}"_s},
        {StringFormat::Format(u"no items"), u"no items"_s},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
