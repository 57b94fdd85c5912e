/*
 * Puts the parameter name into the message text and also keeps it on its own.
 */
#include "logging/ArgumentNullException.h"

namespace Logging {

ArgumentNullException::ArgumentNullException(const QString& parameterName, std::source_location where)
    : LocatedException(QStringLiteral("Value cannot be null. (Parameter '%1')").arg(parameterName), where)
    , m_parameterName(parameterName)
{
}

} // namespace Logging
