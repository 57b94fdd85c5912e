#pragma once
// The four MD5 state words and the usual hexadecimal text of the 16-byte digest.

#include <QString>
#include <QtGlobal>

namespace ConfigurationObjects::Tools {

class Digest
{
public:
    /// Starts from the RFC 1321 initial state.
    Digest();

    /// 32 upper-case hexadecimal digits: each word in little-endian byte order, A first.
    QString ToString() const;

    quint32 A;
    quint32 B;
    quint32 C;
    quint32 D;
};

} // namespace ConfigurationObjects::Tools
