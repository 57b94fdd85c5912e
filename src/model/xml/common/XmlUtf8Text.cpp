#include "model/xml/common/XmlUtf8Text.h"

#include <cstring>

namespace Model::Serialization {

QString XmlUtf8Text::Read(const char* utf8)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(utf8);
    const qsizetype size = qsizetype(std::strlen(utf8));
    if (size == 0)
        return QString::fromLatin1(utf8, 0);

    // No more characters than bytes: the string is made at the text's size and decoded into in
    // one pass, the ASCII start eight bytes at a time. Every two-byte sequence (a lead C2-DF, a
    // continuation 80-BF) is one character; any other sequence is left to Qt.
    QString text(size, Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    qsizetype i = 0;
    for (quint64 word = 0; i + 8 <= size; i += 8, out += 8) {
        std::memcpy(&word, bytes + i, 8);
        if (word & 0x8080808080808080u)
            break;
        for (int k = 0; k < 8; ++k)
            out[k] = char16_t(bytes[i + k]);
    }
    while (i < size) {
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
    if (out - begin != size)
        text.truncate(out - begin);
    return text;
}

} // namespace Model::Serialization
