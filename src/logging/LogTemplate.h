#pragma once
// The message template of a log call together with the caller's position. Built implicitly from
// the template text at the call site, so that the position is the caller's own:
//     Logger::Info("Loaded {Count} devices", count);

#include "logging/CallerInfo.h"

#include <QString>

#include <source_location>

namespace Logging {

class LogTemplate
{
public:
    LogTemplate(const char* text, std::source_location where = std::source_location::current())
        : m_text(QString::fromUtf8(text))
        , m_caller(CallerInfo::FromLocation(where))
    {
    }
    LogTemplate(const QString& text, std::source_location where = std::source_location::current())
        : m_text(text)
        , m_caller(CallerInfo::FromLocation(where))
    {
    }
    /// For callers that pass on a position of their own.
    LogTemplate(const QString& text, CallerInfo caller)
        : m_text(text)
        , m_caller(std::move(caller))
    {
    }

    const QString& Text() const { return m_text; }
    const CallerInfo& Caller() const { return m_caller; }

private:
    QString m_text;
    CallerInfo m_caller;
};

} // namespace Logging
