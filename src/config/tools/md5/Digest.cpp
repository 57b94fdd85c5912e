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
    QString text;
    text.reserve(32);
    for (quint32 word : {A, B, C, D})
        text += QStringLiteral("%1").arg(Md5Helper::ReverseByte(word), 8, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace ConfigurationObjects::Tools
