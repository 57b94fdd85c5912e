// Reals as text: the shortest digits that read back as the same value, in fixed form for
// decimal exponents -4 to 14 (-4 to 6 in single precision) and with an exponent otherwise.
#include "model/records/RealText.h"

#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using Model::RealText;

namespace {

// The significant digits of a text, without sign, point, exponent or zeros at either end.
std::string significantDigits(std::string_view text)
{
    // Reduces a text to digits that can be compared across notations: -0.00150 and 1.5E-3 both
    // become 15. Without an exponent find_first_of gives npos, and substr then takes the whole
    // text.
    std::string digits;
    for (const char c : text.substr(0, text.find_first_of("eE")))
        if (c >= '0' && c <= '9')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Takes the exponent from the printed scientific form, which avoids the rounding of a logarithm
// near powers of ten: 9.999e-5 gives -5. The value must be finite, because the text of an infinity
// or NaN has no e for memchr to find.
template <class T> int decimalExponent(T value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* e = static_cast<const char*>(std::memchr(text, 'e', std::size_t(end - text)));
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over first.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    return exponent;
}

// Every value reads back as itself, with the digits of the shortest form (the closest of them
// when two are as short) and the notation its exponent calls for.
template <class T> void expectShortestForm(T value)
{
    // Infinities and NaN have no exponent to find, and zero has no significant digits.
    // SpecialValues checks them by their exact text.
    if (!std::isfinite(value) || value == 0)
        return;
    char shortest[64];
    const auto shortestEnd = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
    const int exponent = decimalExponent(value);
    // The first exponent that needs the E notation: 1e15 - 1 has exponent 14 and stays fixed,
    // while 1e15 does not.
    const int fixedUpTo = std::is_same_v<T, float> ? 7 : 15;
    for (const auto point : {RealText::Point::AsNeeded, RealText::Point::Always}) {
        char buffer[40];
        const std::string_view text = RealText::format(value, buffer, point);
        T back{};
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        // The whole text must be consumed, or a number followed by stray characters would pass.
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text << " does not read back";
        ASSERT_EQ(significantDigits(text), significantDigits(std::string_view(shortest, shortestEnd - shortest))) << text;
        const bool fixed = exponent >= -4 && exponent < fixedUpTo;
        ASSERT_EQ(text.find('E') == std::string_view::npos, fixed) << text;
        if (fixed && point == RealText::Point::Always) {
            ASSERT_NE(text.find('.'), std::string_view::npos) << text;
        }
    }
}

} // namespace

TEST(RealText, WritesTheShortestFormOfEveryKindOfValue)
{
    // Many of these sit on either side of a change of notation, such as 1e-4 and 9.999e-5, or 1e7
    // - 1 and 1e7 for floats.
    std::vector<double> values = {1e-3, 9.99e-4, 0.0015, 1e-4, 9.999e-5, 0.1 + 0.2, 2.675, 9.995, 999999999.999,
                                  1e9, 1e9 + 0.5, 1e15 - 1, 1e15, 1e15 + 2, 9007199254740993.0, 1e7 - 1, 1e7,
                                  16777217.0, 123456.789, 4.35, 0.7, -3.25};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(16);
    constexpr double scales[] = {1, 10, 100, 1000, 1e4, 1e5, 1e7};
    for (int i = 0; i < 100000; ++i) {
        // A whole number from -1,000,000,000 to 1,000,000,000. Divided by a scale it gives short
        // decimal fractions; multiplied it reaches 1e16, past the end of the fixed form.
        const double whole = double(std::int64_t(random() % 2'000'000'001) - 1'000'000'000);
        values.push_back(whole / scales[random() % std::size(scales)]);
        values.push_back(whole * scales[random() % std::size(scales)]);
        // Random bits reach the whole range of exponents, subnormals included. Those that form a
        // NaN or an infinity are skipped by the check.
        const std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    for (const double value : values) {
        expectShortestForm(value);
        expectShortestForm(-value);
        expectShortestForm(float(value));
        // A failed ASSERT only returns from the helper, so the loop has to stop itself and name
        // the value.
        if (::testing::Test::HasFatalFailure())
            FAIL() << "for the value " << value;
    }
}

TEST(RealText, SpecialValues)
{
    const struct {
        double value;
        const char* asNeeded;
        const char* always;
    } cases[] = {
        {0.0, "0", "0.0"},
        {-0.0, "-0", "-0.0"},
        {std::nan(""), "NaN", "NaN"},
        {HUGE_VAL, "Infinity", "Infinity"},
        {-HUGE_VAL, "-Infinity", "-Infinity"},
        {-40.0, "-40", "-40.0"},
        {0.5, "0.5", "0.5"},
    };
    for (const auto& c : cases) {
        char buffer[40];
        EXPECT_EQ(RealText::format(c.value, buffer), c.asNeeded);
        EXPECT_EQ(RealText::format(c.value, buffer, RealText::Point::Always), c.always);
    }
}

// Short decimal fractions, which the reader divides out itself, read as from_chars reads them,
// to the bit; so do the forms it leaves to from_chars.
TEST(RealText, ReadsDecimalsAsFromChars)
{
    std::vector<std::string> texts = {"0.1", "-0.0", "+2.5", "1.", ".5", "-.5", "0.30000000000001", "99999999999999.9",
                                      "1.00000000000000", "123456789.12345", "9007199254740.993", "1e5", "-1.5e-3"};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // One to 14 digits with the point anywhere from before the first to after the last. When
        // point equals digits the loop ends before writing it, which leaves a whole number.
        const int digits = 1 + int(random() % 14);
        const int point = int(random() % std::uint64_t(digits + 1));
        std::string text = random() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += char('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const auto read = RealText::parseDoubleAscii(text);
        // from_chars refuses a leading plus that parseDoubleAscii takes, so only the reference
        // reading goes without it.
        const std::string_view digits = text[0] == '+' ? std::string_view(text).substr(1) : std::string_view(text);
        double expected{};
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), expected);
        // Both readers must agree on refusal as well: a text counts as read only when from_chars
        // used all of it.
        ASSERT_EQ(read.has_value(), result.ec == std::errc() && result.ptr == digits.data() + digits.size()) << text;
        if (read) {
            // Comparing bytes tells -0.0 from 0.0, which == would call equal.
            ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;
        }
    }
}
