#pragma once
// The ambient properties of the calling thread's flow ("LogDataType"), pushed for the length of a
// call and written with every event of that call.

#include "logging/LogProperty.h"

#include <QList>

namespace Logging {

class LogContext
{
public:
    LogContext() = delete;

    /// Removes its property again when it goes out of scope, on every way out.
    class [[nodiscard]] PropertyScope
    {
    public:
        PropertyScope(const PropertyScope&) = delete;
        PropertyScope& operator=(const PropertyScope&) = delete;
        ~PropertyScope();

    private:
        friend class LogContext;
        explicit PropertyScope(qsizetype depth) : m_depth(depth) {}
        qsizetype m_depth;
    };

    static PropertyScope PushProperty(const QString& name, const QVariant& value);

    /// The properties of the calling thread, oldest first.
    static QList<LogProperty> Properties();
};

} // namespace Logging
