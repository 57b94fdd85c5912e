/*
 * Finds characters that the transfer forms cannot hold and words the message about them. Both
 * searches share one scan and differ only in the test they pass to it; positions count UTF-16
 * units, not whole characters.
 */
#include "core/types/CarriedText.h"

namespace Types {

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
        // Ordinary text passes here without a call of `refused`, so a test that names a character
        // from U+0020 to U+D7FF would have no effect.
        if (c >= 0x20 && c < 0xD800) [[likely]]
            continue;
        // U+1F600 is stored as D83D DE00 and is skipped as a pair; a high half at the end or a low
        // half alone goes on to the test.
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

qsizetype CarriedText::FirstUncarriedCharacter(QStringView text)
{
    return firstRefused(text, [](char16_t c) {
        if (c < 0x20)
            return c != u'\t' && c != u'\n' && c != u'\r';
        return (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
    });
}

qsizetype CarriedText::FirstUnpairedSurrogate(QStringView text)
{
    return firstRefused(text, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

// `at` must be a position inside the text, not the -1 of a search that found nothing.
QString CarriedText::DescribeCharacter(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    const QString code = QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'));
    if (c >= 0xD800 && c <= 0xDFFF)
        return QStringLiteral("the unpaired surrogate ") + code;
    return code;
}

std::optional<QString> CarriedText::TextProblem(QStringView text)
{
    const qsizetype at = FirstUncarriedCharacter(text);
    if (at < 0)
        return std::nullopt;
    return QStringLiteral("the text holds %1, which the configuration documents cannot carry").arg(DescribeCharacter(text, at));
}

} // namespace Types
