#include "logging/LogContext.h"

namespace Logging {

namespace {
thread_local QList<LogProperty> ambientProperties;
} // namespace

LogContext::PropertyScope LogContext::PushProperty(const QString& name, const QVariant& value)
{
    ambientProperties.append(LogProperty {name, value});
    return PropertyScope(ambientProperties.size() - 1);
}

LogContext::PropertyScope::~PropertyScope()
{
    // Scopes end in reverse order of their start, so this drops exactly the scope's own property.
    if (ambientProperties.size() > m_depth)
        ambientProperties.resize(m_depth);
}

QList<LogProperty> LogContext::Properties()
{
    return ambientProperties;
}

} // namespace Logging
