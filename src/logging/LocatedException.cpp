/*
 * Hands the message to std::runtime_error as UTF-8, which is why Message() decodes what() as
 * UTF-8.
 */
#include "logging/LocatedException.h"

namespace Logging {

LocatedException::LocatedException(const QString& message, std::source_location where)
    : std::runtime_error(message.toStdString())
    , m_where(where)
{
}

QString LocatedException::Message() const
{
    return QString::fromUtf8(what());
}

} // namespace Logging
