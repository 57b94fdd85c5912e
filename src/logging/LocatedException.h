#pragma once
// Base of the console's own exceptions: it remembers where it was thrown, so that the logger can
// name the throwing position ("Exception in {FilePath}->{MemberName}(...)"); C++ exceptions carry no
// stack frames of their own.

#include <QString>

#include <source_location>
#include <stdexcept>

namespace Logging {

class LocatedException : public std::runtime_error
{
public:
    /// `where` defaults to the position of the throw expression that builds the exception.
    explicit LocatedException(const QString& message,
                              std::source_location where = std::source_location::current());

    QString Message() const;
    const std::source_location& Where() const { return m_where; }

private:
    std::source_location m_where;
};

} // namespace Logging
