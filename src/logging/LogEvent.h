#pragma once
// The structured form of one event that the facade hands to spdlog as text. While spdlog writes the
// event (sinks run on the writing thread), Current() gives it to formatters and sinks that want the
// values rather than the text.

#include "logging/LogLevel.h"
#include "logging/LogProperty.h"

#include <QList>
#include <QString>

namespace Logging {

struct LogEvent {
    LogLevel Level = LogLevel::Information;
    QString MessageTemplate;
    QString RenderedMessage;
    QList<LogProperty> Properties;        ///< the bound placeholders, in template order
    QList<LogProperty> ContextProperties; ///< the ambient properties of the writing flow
    QString Exception;                    ///< the attached exception's description; empty when none

    /// The event being written on this thread; null outside a write.
    static const LogEvent* Current();

    /// Makes `event` the current one for its lifetime.
    class [[nodiscard]] Scope
    {
    public:
        explicit Scope(const LogEvent& event);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const LogEvent* m_previous;
    };
};

} // namespace Logging
