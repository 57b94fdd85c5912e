/*
 * Pairs an input with its digest text; a text is cut to the same low bytes that Md5 hashes, so
 * NewData matches the hashed input.
 */
#include "config/tools/md5/Md5ChangedEventArgs.h"

#include "config/tools/md5/Md5.h"

namespace ConfigurationObjects::Tools {

Md5ChangedEventArgs::Md5ChangedEventArgs(const QByteArray& data, const QString& fingerPrint)
    : FingerPrint(fingerPrint)
    , NewData(data)
{
}

Md5ChangedEventArgs::Md5ChangedEventArgs(const QString& data, const QString& fingerPrint)
    : FingerPrint(fingerPrint)
    , NewData(Md5::LowBytes(data))
{
}

} // namespace ConfigurationObjects::Tools
