#pragma once
// Elements read straight from a document's text, in place, as a parser reads them: only what the
// writer writes is plain enough to be read so. A start tag of plain names (XmlPlainName) and
// double-quoted values, one blank before each attribute; a value without references or markup,
// of ASCII and UTF-8 that is a character XML allows, and no control character. Anything else is
// left to the parser, which words what it refuses.
//
// The text is read where it stands: each name and value is ended in place (the '=' and the
// closing quote made terminators), so that a value follows its name in the one buffer, as the
// parser lays them out. The text must be terminated, and hold no other terminator before its end
// (one it holds stops a read there, as not plain).
#include "model/xml/common/XmlNamedAttribute.h"
#include "model/xml/common/XmlPlainName.h"

#include <QVarLengthArray>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace Model::Serialization {

class XmlPlainText {
public:
    using Attributes = QVarLengthArray<XmlNamedAttribute, 32>;

    // The attributes of a start tag from `at`, just after the element's name, to the end of the
    // tag: true with `at` past it, `empty` telling "/>" from ">"; false for a tag that is not plain.
    static bool readTag(char*& at, Attributes& attributes, bool& empty);

    // An empty element `<name a="…" b="…"/>` at `at` whose attributes are `Names`, in that order
    // and no other: true with `at` past it and their values in `values`.
    template <const auto& Names, std::size_t NameSize>
    static bool readEmptyElement(char*& at, const char* end, const char (&name)[NameSize], std::array<const char*, Names.size()>& values)
    {
        if (!readName(at, end, "<", name))
            return false;
        // Each name compared with a length known when compiled: a few instructions, not a call.
        const bool read = [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto value = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
                constexpr const char* attribute = Names[N];
                constexpr std::size_t length = std::char_traits<char>::length(attribute);
                if (std::size_t(end - at) < length + 3 || at[0] != ' ' || std::memcmp(at + 1, attribute, length) != 0
                    || at[length + 1] != '=' || at[length + 2] != '"')
                    return false;
                at += length + 3;
                return (values[N] = endValue(at)) != nullptr;
            };
            return (value(std::integral_constant<std::size_t, I>()) && ...);
        }(std::make_index_sequence<Names.size()>());
        if (!read || end - at < 2 || at[0] != '/' || at[1] != '>')
            return false;
        at += 2;
        return true;
    }
    // The end tag `</name>` at `at`: true with `at` past it.
    template <std::size_t N> static bool readEndTag(char*& at, const char* end, const char (&name)[N])
    {
        if (!readName(at, end, "</", name) || at == end || *at != '>')
            return false;
        ++at;
        return true;
    }

    // The value from `at` (just after its opening quote) ended in place, `at` past its closing
    // quote; null for a value that is not plain. In line: a large site has a million values.
    static inline __attribute__((always_inline)) char* endValue(char*& at)
    {
        char* const value = at;
        bool checkBytes = false;
        for (;;) {
            at = passOver(at, [](char c) { return !is(c, ValueStop); });
            const auto lead = static_cast<unsigned char>(*at);
            if (lead < 0x80)
                break;
            // Two bytes of Latin text ("é") are a character XML allows; the rest is checked below.
            if (lead >= 0xC2 && lead <= 0xDF && (static_cast<unsigned char>(at[1]) & 0xC0) == 0x80) {
                at += 2;
                continue;
            }
            checkBytes = true;
            ++at;
        }
        if (*at != '"' || (checkBytes && !isTextOfXml(value, at)))
            return nullptr;
        *at++ = '\0';
        return value;
    }

private:
    static constexpr quint8 NameByte = XmlPlainName::Byte, NameStart = XmlPlainName::Start, ValueStop = 4;
    // Per byte: what a plain name may have (XmlPlainName), and where a value's scan stops: at its
    // end ('"'), where it stops being plain ('&', '<', a control character, the terminator), and
    // where a character beyond ASCII begins or goes on.
    static constexpr std::array<quint8, 256> byteKinds = [] {
        std::array<quint8, 256> kinds = XmlPlainName::kinds;
        for (int c = 0; c < 0x20; ++c)
            kinds[std::size_t(c)] = ValueStop;
        for (int c = 0x80; c < 0x100; ++c)
            kinds[std::size_t(c)] = ValueStop;
        kinds['"'] = kinds['&'] = kinds['<'] = ValueStop;
        return kinds;
    }();
    static bool is(char c, quint8 kind) { return byteKinds[static_cast<unsigned char>(c)] & kind; }

    // The first byte from `at` that `passes` does not pass, looked at four at a time. The
    // terminator passes neither as a name's byte nor as a value's, so a scan stops there at the
    // latest.
    template <class Passes> static char* passOver(char* at, Passes passes)
    {
        for (;; at += 4) {
            if (!passes(at[0]))
                return at;
            if (!passes(at[1]))
                return at + 1;
            if (!passes(at[2]))
                return at + 2;
            if (!passes(at[3]))
                return at + 3;
        }
    }
    // `opening` and `name` at `at`: true with `at` past them.
    template <std::size_t O, std::size_t N>
    static bool readName(char*& at, const char* end, const char (&opening)[O], const char (&name)[N])
    {
        constexpr std::size_t openingLength = O - 1, nameLength = N - 1;
        if (std::size_t(end - at) < openingLength + nameLength || std::memcmp(at, opening, openingLength) != 0
            || std::memcmp(at + openingLength, name, nameLength) != 0)
            return false;
        at += openingLength + nameLength;
        return true;
    }
    // Whether the bytes from `begin` to `end` are UTF-8 of characters XML allows.
    static bool isTextOfXml(const char* begin, const char* end);
};

} // namespace Model::Serialization
