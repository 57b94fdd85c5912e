#include "model/json/JsonOutput.h"

#include <cstring>

namespace Model::Json {

namespace {

// The escape after a backslash for each ASCII character that needs one ('u' for the \u00XX
// form), 0 for the characters written as they are. The same choices as RapidJSON's own writer,
// so the texts of both are byte for byte the same.
constexpr auto escapes = [] {
    struct Table {
        char of[128] = {};
    } table;
    for (int c = 0; c < 0x20; ++c)
        table.of[c] = 'u';
    const char shortForms[][2] = {{'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'},
                                  {'\r', 'r'}, {'"', '"'},  {'\\', '\\'}};
    for (const auto& form : shortForms)
        table.of[static_cast<unsigned char>(form[0])] = form[1];
    return table;
}();

constexpr char upperHex[] = "0123456789ABCDEF";

// `c` as its escape: "\n", or "\u001F" for a control character without a short form.
char* putEscaped(char* out, char16_t c, char escape)
{
    *out++ = '\\';
    *out++ = escape;
    if (escape == 'u') {
        *out++ = '0';
        *out++ = '0';
        *out++ = upperHex[c >> 4];
        *out++ = upperHex[c & 15];
    }
    return out;
}

} // namespace

bool JsonOutput::Text(QStringView text)
{
    Prefix(rapidjson::kStringType);
    // At most six bytes a UTF-16 unit ("\u001F"); a pair of surrogates takes four of its eight.
    const std::size_t room = 2 + std::size_t(text.size()) * 6;
    char* const start = os_->Push(room);
    char* out = start;
    *out++ = '"';
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            const char escape = escapes.of[c];
            if (escape == 0) [[likely]] {
                *out++ = char(c);
                continue;
            }
            out = putEscaped(out, c, escape);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0xDC00 && in != end && *in >= 0xDC00 && *in <= 0xDFFF) {
            const char32_t point = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*in++) - 0xDC00);
            *out++ = char(0xF0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3F));
            *out++ = char(0x80 | ((point >> 6) & 0x3F));
            *out++ = char(0x80 | (point & 0x3F));
        } else {
            os_->Pop(room);
            return false;
        }
    }
    *out++ = '"';
    os_->Pop(room - std::size_t(out - start));
    return EndValue(true);
}

void JsonOutput::Utf8String(std::string_view text)
{
    Prefix(rapidjson::kStringType);
    const std::size_t room = 2 + text.size() * 6;
    char* const start = os_->Push(room);
    char* out = start;
    *out++ = '"';
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x80 || escapes.of[c] == 0) [[likely]]
            *out++ = byte;
        else
            out = putEscaped(out, c, escapes.of[c]);
    }
    *out++ = '"';
    os_->Pop(room - std::size_t(out - start));
    EndValue(true);
}

void JsonOutput::PlainString(std::string_view text)
{
    Prefix(rapidjson::kStringType);
    char* out = os_->Push(text.size() + 2);
    *out++ = '"';
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    out[text.size()] = '"';
    EndValue(true);
}

} // namespace Model::Json
