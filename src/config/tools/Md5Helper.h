#pragma once
// Bit operations of the MD5 transform.

#include <QtGlobal>

namespace ConfigurationObjects::Tools {

class Md5Helper
{
public:
    Md5Helper() = delete;

    /// Rotates left by `shift` modulo 32 (a negative shift rotates right).
    static quint32 RotateLeft(quint32 value, int shift);

    /// The word with its four bytes in reverse order.
    static quint32 ReverseByte(quint32 value);
};

} // namespace ConfigurationObjects::Tools
