#include "model/xml/common/XmlUtf8Text.h"

#include <cstring>

namespace Model::Serialization {

QString XmlUtf8Text::Read(const char* utf8)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(utf8);
    const qsizetype size = qsizetype(std::strlen(utf8));
    // The ASCII start, eight bytes at a time.
    qsizetype ascii = 0;
    for (quint64 word = 0; ascii + 8 <= size; ascii += 8) {
        std::memcpy(&word, bytes + ascii, 8);
        if (word & 0x8080808080808080u)
            break;
    }
    while (ascii < size && bytes[ascii] < 0x80)
        ++ascii;
    if (ascii == size)
        return QString::fromLatin1(utf8, size);

    // No more characters than bytes; every two-byte sequence (a lead C2-DF, a continuation
    // 80-BF) is one character, and any other sequence is left to Qt.
    QString text(size, Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < ascii; ++i)
        begin[i] = bytes[i];
    char16_t* out = begin + ascii;
    for (qsizetype i = ascii; i < size;) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            *out++ = c;
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && (bytes[i + 1] & 0xC0) == 0x80) { // bytes[i + 1] is the NUL at most
            *out++ = char16_t((c & 0x1F) << 6 | (bytes[i + 1] & 0x3F));
            i += 2;
        } else {
            return QString::fromUtf8(utf8, size);
        }
    }
    text.truncate(out - begin);
    return text;
}

} // namespace Model::Serialization
