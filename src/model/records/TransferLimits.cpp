#include "model/records/TransferLimits.h"

#include <cstdint>
#include <cstring>

namespace Model {

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Scans `text` for the first character `refused` names, stepping over surrogate pairs.
template <class Refused> qsizetype firstRefused(QStringView text, Refused refused)
{
    const char16_t* const begin = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = begin[i];
        if (c >= 0x20 && c < 0xD800) [[likely]]
            continue;
        if (isHighSurrogate(c) && i + 1 < size && isLowSurrogate(begin[i + 1])) {
            ++i;
            continue;
        }
        if (refused(c))
            return i;
    }
    return -1;
}

} // namespace

qsizetype TransferLimits::FirstUncarriedCharacter(QStringView text)
{
    return firstRefused(text, [](char16_t c) {
        if (c < 0x20)
            return c != u'\t' && c != u'\n' && c != u'\r';
        return (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
    });
}

qsizetype TransferLimits::FirstUnpairedSurrogate(QStringView text)
{
    return firstRefused(text, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

QString TransferLimits::DescribeCharacter(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    const QString code = QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'));
    if (c >= 0xD800 && c <= 0xDFFF)
        return QStringLiteral("the unpaired surrogate ") + code;
    return code;
}

std::optional<QString> TransferLimits::TextProblem(QStringView text)
{
    const qsizetype at = FirstUncarriedCharacter(text);
    if (at < 0)
        return std::nullopt;
    return QStringLiteral("the text holds %1, which the configuration documents cannot carry").arg(DescribeCharacter(text, at));
}

namespace {

// Whether one of the eight bytes of `word` (all below 0x80) is a control character or '&'.
bool controlOrAmpersand(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const uint64_t below = (word - 0x20 * ones) & ~word & highs; // a byte below 0x20
    const uint64_t amp = word ^ (0x26 * ones);                     // '&'
    return (below | ((amp - ones) & ~amp & highs)) != 0;
}

} // namespace

// Runs of ASCII are skipped eight bytes at a time: decoding every character would cost more than
// the parse that follows.
TransferLimits::Utf8Scan TransferLimits::ScanUtf8(QByteArrayView text, bool forXml)
{
    Utf8Scan scan;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0 && !(forXml && controlOrAmpersand(word))) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            if (forXml && lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') {
                scan.forbiddenAt = i;
                scan.forbidden = lead;
                return scan;
            }
            if (forXml && lead == '&' && i + 1 < size && bytes[i + 1] == '#')
                scan.references = true;
            ++i;
            continue;
        }
        qsizetype length;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong forms
            else if (lead == 0xED)
                high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // nothing beyond U+10FFFF
        } else {
            scan.invalidAt = i;
            return scan;
        }
        bool wellFormed = i + length <= size && bytes[i + 1] >= low && bytes[i + 1] <= high;
        for (qsizetype k = 2; wellFormed && k < length; ++k)
            wellFormed = (bytes[i + k] & 0xC0) == 0x80;
        if (!wellFormed) {
            scan.invalidAt = i;
            return scan;
        }
        // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
        if (forXml && lead == 0xEF && bytes[i + 1] == 0xBF && bytes[i + 2] >= 0xBE) {
            scan.forbiddenAt = i;
            scan.forbidden = bytes[i + 2] == 0xBE ? 0xFFFE : 0xFFFF;
            return scan;
        }
        i += length;
    }
    return scan;
}

std::optional<QString> TransferLimits::DateProblem(const DateTime& value)
{
    if (IsCarriedDate(value))
        return std::nullopt;
    return QStringLiteral("the date (ticks %1) lies outside the years 1 to 9999").arg(value.Ticks());
}

} // namespace Model
