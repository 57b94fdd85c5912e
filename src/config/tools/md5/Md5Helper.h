#pragma once
// Bit operations of the MD5 transform.

#include <QtGlobal>

#include <bit>

namespace ConfigurationObjects::Tools {

class Md5Helper
{
public:
    Md5Helper() = delete;

    /// Rotates left by `shift` modulo 32 (a negative shift rotates right). Inline: the digest's
    /// inner loop calls it 64 times a block.
    static constexpr quint32 RotateLeft(quint32 value, int shift) { return std::rotl(value, shift); }

    /// The word with its four bytes in reverse order.
    static quint32 ReverseByte(quint32 value);
};

} // namespace ConfigurationObjects::Tools
