/*
 * Starts four state words at their initial values and prints them as one 32-digit text.
 */
#include "config/tools/md5/Digest.h"

#include "config/tools/md5/Md5Helper.h"
#include "config/tools/md5/Md5InitializerConstant.h"

namespace ConfigurationObjects::Tools {

Digest::Digest()
    : A(static_cast<quint32>(Md5InitializerConstant::A))
    , B(static_cast<quint32>(Md5InitializerConstant::B))
    , C(static_cast<quint32>(Md5InitializerConstant::C))
    , D(static_cast<quint32>(Md5InitializerConstant::D))
{
}

QString Digest::ToString() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QString text(32, Qt::Uninitialized);
    QChar* out = text.data();
    for (quint32 word : {A, B, C, D}) {
        // The loop below prints the high digit first, but the digest text needs each word's low
        // byte first: 0x67452301 becomes 0x01234567 and prints as 01234567.
        const quint32 reversed = Md5Helper::ReverseByte(word);
        for (int shift = 28; shift >= 0; shift -= 4)
            *out++ = QLatin1Char(digits[(reversed >> shift) & 0xF]);
    }
    return text;
}

} // namespace ConfigurationObjects::Tools
