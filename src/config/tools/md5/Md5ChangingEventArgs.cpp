/*
 * Holds the coming input as bytes, so a handler reads one form whether a text or a byte array was
 * set.
 */
#include "config/tools/md5/Md5ChangingEventArgs.h"

#include "config/tools/md5/Md5.h"

namespace ConfigurationObjects::Tools {

Md5ChangingEventArgs::Md5ChangingEventArgs(const QByteArray& data)
    : m_newData(data)
{
}

Md5ChangingEventArgs::Md5ChangingEventArgs(const QString& data)
    : m_newData(Md5::LowBytes(data))
{
}

} // namespace ConfigurationObjects::Tools
