#pragma once
// The bytes of a plain name: ASCII letters, digits and "_:-.", beginning with a letter, '_' or
// ':'. Every element and attribute name the controller writes is plain; a reader may take such a
// name on a short way and leave any other to the parser.
#include <QtGlobal>
#include <array>
#include <cstddef>

namespace Model::Serialization {

// Per byte: XmlPlainName::Byte where a plain name may have it, XmlPlainName::Start where it may
// begin with it.
struct XmlPlainName {
    static constexpr quint8 Byte = 1, Start = 2;
    static constexpr std::array<quint8, 256> kinds = [] {
        std::array<quint8, 256> table{};
        for (int c = 0; c < 128; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (letter || c == '_' || c == ':')
                table[std::size_t(c)] = Byte | Start;
            else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                table[std::size_t(c)] = Byte;
        }
        return table;
    }();
};

} // namespace Model::Serialization
