#include "model/records/RealText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

namespace Model {
namespace {

// Lays out the shortest scientific digits "d.ddde±x" from std::to_chars.
std::string_view layout(const char* scientific, std::size_t length, char* buffer, RealText::Point point, int precision)
{
    const char* end = scientific + length;
    const char* e = static_cast<const char*>(std::memchr(scientific, 'e', length));
    char* out = buffer;
    const char* p = scientific;
    if (*p == '-')
        *out++ = *p++;
    char digits[24];
    int count = 0;
    for (; p < e; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);

    if (exponent >= precision || exponent < -4) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, count - 1);
            out += count - 1;
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *out++ = '0';
        out = std::to_chars(out, out + 4, magnitude).ptr;
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        std::memcpy(out, digits, count);
        out += count;
    } else {
        for (int i = 0; i <= exponent; ++i)
            *out++ = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            *out++ = '.';
            std::memcpy(out, digits + exponent + 1, count - exponent - 1);
            out += count - exponent - 1;
        } else if (point == RealText::Point::Always) {
            *out++ = '.';
            *out++ = '0';
        }
    }
    return std::string_view(buffer, out - buffer);
}

// Most reals in a configuration are whole or have a few decimals (a gain of -3.25 dB, a bandwidth
// of 0.7). Their shortest digits are found with integer arithmetic: the fewest decimals k for
// which the nearest multiple of 10^-k reads back as the value. Away from zero a value's
// neighbours lie far closer than 10^-3, so no other text of as few digits reads back to it, and
// the text is the one the general path makes. Absent for every other value.
template <class T> std::optional<std::string_view> shortDecimal(T value, char* buffer, RealText::Point point)
{
    const T magnitude = std::fabs(value);
    int decimals = -1;
    qint64 scaled = 0;
    // Whole numbers below 10^15 (10^7 in single precision) are exact and written in fixed form.
    if (magnitude < (std::is_same_v<T, float> ? T(1e7) : T(1e15)) && std::trunc(value) == value) {
        decimals = 0;
        scaled = qint64(value);
    } else if (std::is_same_v<T, double> && magnitude >= T(1e-3) && magnitude < T(1e9)) {
        constexpr T scales[] = {1, 10, 100, 1000};
        for (int k = 1; k <= 3 && decimals < 0; ++k) {
            const T nearest = std::round(value * scales[k]);
            if (nearest / scales[k] == value) {
                decimals = k;
                scaled = qint64(nearest);
            }
        }
    }
    if (decimals < 0)
        return std::nullopt;
    char* out = buffer;
    if (scaled < 0) {
        *out++ = '-';
        scaled = -scaled;
    }
    constexpr qint64 powers[] = {1, 10, 100, 1000};
    out = std::to_chars(out, out + 20, scaled / powers[decimals]).ptr;
    if (decimals > 0) {
        *out++ = '.';
        qint64 fraction = scaled % powers[decimals];
        for (int i = decimals - 1; i >= 0; --i) {
            out[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        out += decimals;
    } else if (point == RealText::Point::Always) {
        *out++ = '.';
        *out++ = '0';
    }
    return std::string_view(buffer, std::size_t(out - buffer));
}

template <class T> std::string_view formatReal(T value, char* buffer, RealText::Point point)
{
    if (std::isnan(value))
        return std::string_view(std::strcpy(buffer, "NaN"));
    if (std::isinf(value))
        return std::string_view(std::strcpy(buffer, value < 0 ? "-Infinity" : "Infinity"));
    if (value == 0) {
        const char* text = point == RealText::Point::Always ? "0.0" : "0";
        return std::string_view(std::strcpy(buffer, std::signbit(value) ? (point == RealText::Point::Always ? "-0.0" : "-0") : text));
    }
    if (const auto text = shortDecimal(value, buffer, point))
        return *text;
    char scientific[40];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    // Fixed notation up to the digits the type holds, as the controller's own writer does.
    constexpr int precision = std::is_same_v<T, float> ? 7 : 15;
    return layout(scientific, std::size_t(result.ptr - scientific), buffer, point, precision);
}

bool isAsciiSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

template <class Char> bool sameLettersIgnoringCase(const Char* begin, const Char* end, std::string_view word)
{
    if (end - begin != std::ptrdiff_t(word.size()))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = char16_t(std::make_unsigned_t<Char>(begin[i]));
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != char16_t(word[i]))
            return false;
    }
    return true;
}

// The texts the writer gives the special values, read back in any case: "NaN", "Infinity",
// "-Infinity" (and "+Infinity").
template <class T, class Char> std::optional<T> specialValue(const Char* begin, const Char* end)
{
    if (sameLettersIgnoringCase(begin, end, "nan"))
        return std::numeric_limits<T>::quiet_NaN();
    const bool negative = *begin == Char('-');
    if (negative || *begin == Char('+'))
        ++begin;
    if (sameLettersIgnoringCase(begin, end, "infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return std::nullopt;
}

// `text` trimmed of white space as QStringView::trimmed does; the characters past ASCII that it
// also trims are not allowed in a number anyway.
template <class T, class Char> std::optional<T> parseReal(const Char* begin, const Char* end)
{
    while (begin < end && isAsciiSpace(char16_t(*begin)))
        ++begin;
    while (end > begin && isAsciiSpace(char16_t(end[-1])))
        --end;
    if (begin == end || end - begin > 64)
        return std::nullopt;
    // Most reals in a document are whole numbers ("-10"): as few digits as the type holds
    // exactly need no conversion of their own, and give what from_chars gives ("-0" too).
    {
        const bool negative = *begin == Char('-');
        const Char* digit = begin + (negative || *begin == Char('+') ? 1 : 0);
        constexpr std::ptrdiff_t exactDigits = std::numeric_limits<T>::digits10;
        if (digit < end && end - digit <= exactDigits) {
            qint64 whole = 0;
            for (; digit < end && *digit >= Char('0') && *digit <= Char('9'); ++digit)
                whole = whole * 10 + (*digit - Char('0'));
            if (digit == end)
                return negative ? -T(whole) : T(whole);
            // A short decimal fraction ("-2.5"): its digits as a whole number and a power of ten
            // are both exact doubles, so their quotient is the nearest double, as from_chars gives.
            if constexpr (std::is_same_v<T, double>) {
                if (*digit == Char('.') && digit > begin + (negative || *begin == Char('+') ? 1 : 0) && digit + 1 < end) {
                    constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
                    const Char* fraction = digit + 1;
                    const Char* at = fraction;
                    for (; at < end && *at >= Char('0') && *at <= Char('9'); ++at)
                        whole = whole * 10 + (*at - Char('0'));
                    if (at == end) {
                        const double value = double(whole) / powers[end - fraction];
                        return negative ? -value : value;
                    }
                }
            }
        }
    }
    if (const auto special = specialValue<T>(begin, end))
        return special;
    char ascii[65];
    std::ptrdiff_t i = 0;
    for (; begin + i < end; ++i) {
        const char16_t c = char16_t(std::make_unsigned_t<Char>(begin[i]));
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
        if (!allowed)
            return std::nullopt;
        ascii[i] = char(c);
    }
    const char* first = ascii;
    if (*first == '+')
        ++first;
    T value{};
    const auto result = std::from_chars(first, ascii + i, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != ascii + i)
        return std::nullopt;
    return value;
}

template <class T> std::optional<T> parseReal(QStringView text)
{
    const QStringView trimmed = text.trimmed(); // also the white space past ASCII
    return parseReal<T>(trimmed.utf16(), trimmed.utf16() + trimmed.size());
}

} // namespace

std::string_view RealText::format(double value, char* buffer, Point point) { return formatReal(value, buffer, point); }
std::string_view RealText::format(float value, char* buffer, Point point) { return formatReal(value, buffer, point); }

QString RealText::toString(double value, Point point)
{
    char buffer[40];
    const auto text = format(value, buffer, point);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString RealText::toString(float value, Point point)
{
    char buffer[40];
    const auto text = format(value, buffer, point);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::optional<double> RealText::parseDouble(QStringView text) { return parseReal<double>(text); }
std::optional<float> RealText::parseFloat(QStringView text) { return parseReal<float>(text); }
std::optional<double> RealText::parseDoubleAscii(std::string_view text) { return parseReal<double>(text.data(), text.data() + text.size()); }
std::optional<float> RealText::parseFloatAscii(std::string_view text) { return parseReal<float>(text.data(), text.data() + text.size()); }

} // namespace Model
