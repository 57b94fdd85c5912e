#pragma once
// Bit operations of the MD5 transform: the digest's text form reverses its words' bytes.

#include <QtGlobal>

#include <bit>

namespace ConfigurationObjects::Tools {

class Md5Helper
{
public:
    Md5Helper() = delete;

    /// Rotates left by `shift` modulo 32 (a negative shift rotates right).
    static constexpr quint32 RotateLeft(quint32 value, int shift) { return std::rotl(value, shift); }

    /// The word with its four bytes in reverse order.
    static quint32 ReverseByte(quint32 value);
};

} // namespace ConfigurationObjects::Tools
