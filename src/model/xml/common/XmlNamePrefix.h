#pragma once
// The first four bytes of an element or attribute name, zero past its end (reading no further):
// names that differ there differ, names that agree there and end there are the same. The
// attributes of one element mostly differ there ("BGMLevel", "BGMBoost", "BGMChannel"), so the
// readers tell names apart by it before comparing them.
#include <QtGlobal>
#include <cstring>

namespace Model::Serialization {

inline quint32 xmlNamePrefix(const char* name)
{
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    quint32 prefix = n[0];
    if (n[0] && n[1]) {
        prefix |= quint32(n[1]) << 8;
        if (n[2])
            prefix |= quint32(n[2]) << 16 | quint32(n[3]) << 24; // n[3] is the end at the latest
    }
    return prefix;
}

// The same for the first eight bytes (zero past the end, reading no further): names that agree
// there and end there are the same; names of eight bytes and more agree on the rest when
// `std::strcmp(a + 8, b + 8)` says so.
inline quint64 xmlNamePrefix8(const char* name)
{
    const quint32 head = xmlNamePrefix(name);
    return (head >> 24) != 0 ? head | quint64(xmlNamePrefix(name + 4)) << 32 : head;
}

// Whether two names whose xmlNamePrefix8 are both `prefix` are the same: told by the prefix
// alone when a name ends within it, else by the rest.
inline bool xmlSameAfterPrefix8(quint64 prefix, const char* a, const char* b)
{
    return (prefix >> 56) == 0 || std::strcmp(a + 8, b + 8) == 0;
}

// One bit of 64 picked by a prefix: a set of names as a mask, which a name whose bit is clear is
// not in. The upper half is folded in before the multiplication, whose top bits depend little on
// the top byte: names that differ only in their fourth byte ("BGMLevel", "BGMChannel") get
// different bits.
inline quint64 xmlPrefixMark(quint32 prefix) { return quint64(1) << (((prefix ^ (prefix >> 16)) * 0x9E3779B1u) >> 26); }

} // namespace Model::Serialization
