#include "model/records/TransferLimits.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Model {

namespace {

// The bytes a scan must look at one by one: those from 0x80 on (a character beyond ASCII), and
// for XML the control characters other than tab, line feed and carriage return, and '&' (a
// character reference may stand for a forbidden character).
#if defined(__SSE2__)
constexpr qsizetype Block = 16;
constexpr int FlagShift = 0; // bit k flags byte k

// Bit k set when byte k of the sixteen at `p` needs that look.
template <bool ForXml> unsigned flaggedIn(const unsigned char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if constexpr (!ForXml) {
        return unsigned(_mm_movemask_epi8(bytes));
    } else {
        // Signed, so the bytes from 0x80 on count as below 0x20 too.
        const __m128i low = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
        const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        const __m128i amp = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&'));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(blank, low), amp)));
    }
}

// Whether one of the sixteen bytes at `p` is a tab, line feed or carriage return: the blocks
// above pass over them.
inline bool blanksIn(const unsigned char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return _mm_movemask_epi8(blank) != 0;
}

// Whether none of the 64 bytes at `p` needs a look: four blocks tested with one branch, as most
// of a document is plain ASCII. For XML, tab, line feed and carriage return count here too (the
// documents written here hold none; the single blocks pass over them).
template <bool ForXml> bool noneFlaggedIn64(const unsigned char* p)
{
    const auto flags = [](const unsigned char* at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        if constexpr (!ForXml)
            return bytes;
        else // signed, so the bytes from 0x80 on count as below 0x20 too
            return _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')));
    };
    const __m128i any = _mm_or_si128(_mm_or_si128(flags(p), flags(p + 16)), _mm_or_si128(flags(p + 32), flags(p + 48)));
    return _mm_movemask_epi8(any) == 0;
}
#else
constexpr qsizetype Block = 8;
constexpr int FlagShift = 3; // bit 8k+7 flags byte k (on a little-endian processor)

// Bit 8k+7 set when byte k of the eight at `p` needs that look. Only the lowest flag is exact
// (a borrow may flag bytes above it); for XML a tab, line feed or carriage return is flagged too
// and passed over by the caller.
template <bool ForXml> uint64_t flaggedIn(const unsigned char* p)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (!ForXml) {
        return word & highs;
    } else {
        const uint64_t below = (word - 0x20 * ones) & ~word & highs; // a byte below 0x20
        const uint64_t amp = word ^ (0x26 * ones);                     // zero where '&'
        return (word & highs) | below | ((amp - ones) & ~amp & highs);
    }
}

// Whether none of the 64 bytes at `p` is flagged (a flag is exact as to whether there is one;
// for XML a tab, line feed or carriage return is flagged too).
template <bool ForXml> bool noneFlaggedIn64(const unsigned char* p)
{
    uint64_t any = 0;
    for (int k = 0; k < 64; k += Block)
        any |= flaggedIn<ForXml>(p + k);
    return any == 0;
}

// The blocks flag tab, line feed and carriage return: the caller looks at each.
inline bool blanksIn(const unsigned char*) { return false; }
#endif

// Runs of plain ASCII are passed over a block at a time: decoding every character would cost
// more than the parse that follows.
template <bool ForXml> TransferLimits::Utf8Scan scanUtf8(QByteArrayView text)
{
    TransferLimits::Utf8Scan scan;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype i = 0;
    qsizetype blocksUntil = 0; // a flagged byte lies before this: go by single blocks up to it
    while (i < size) {
        if (i >= blocksUntil && i + 64 <= size) {
            if (noneFlaggedIn64<ForXml>(bytes + i)) {
                i += 64;
                continue;
            }
            blocksUntil = i + 64;
        }
        if (i + Block <= size) {
            if (ForXml && !scan.whiteSpaceControls)
                scan.whiteSpaceControls = blanksIn(bytes + i);
            const auto flagged = flaggedIn<ForXml>(bytes + i);
            if (!flagged) {
                i += Block;
                continue;
            }
            if constexpr (Block == 16 || std::endian::native == std::endian::little)
                i += qsizetype(std::countr_zero(flagged) >> FlagShift); // the first byte to look at
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            if (ForXml && lead < 0x20) {
                if (lead != '\t' && lead != '\n' && lead != '\r') {
                    scan.forbiddenAt = i;
                    scan.forbidden = lead;
                    return scan;
                }
                scan.whiteSpaceControls = true;
            }
            if (ForXml && lead == '&' && i + 1 < size && bytes[i + 1] == '#')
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
        if (ForXml && lead == 0xEF && bytes[i + 1] == 0xBF && bytes[i + 2] >= 0xBE) {
            scan.forbiddenAt = i;
            scan.forbidden = bytes[i + 2] == 0xBE ? 0xFFFE : 0xFFFF;
            return scan;
        }
        i += length;
    }
    return scan;
}

} // namespace

TransferLimits::Utf8Scan TransferLimits::ScanUtf8(QByteArrayView text, bool forXml)
{
    return forXml ? scanUtf8<true>(text) : scanUtf8<false>(text);
}

std::optional<QString> TransferLimits::DateProblem(const DateTime& value)
{
    if (IsCarriedDate(value))
        return std::nullopt;
    return QStringLiteral("the date (ticks %1) lies outside the years 1 to 9999").arg(value.Ticks());
}

} // namespace Model
