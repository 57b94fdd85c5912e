#pragma once
// Base of the text codec's exceptions. Like the JSON codec's error it is a plain standard
// exception: the codec is compiled on its own into the fuzz programs, without the logging layer.

#include <QString>

#include <exception>
#include <stdexcept>

namespace LiveFeed {

class LiveFeedException : public std::runtime_error
{
public:
    explicit LiveFeedException(const QString& message = {}, std::exception_ptr inner = {});

    QString Message() const { return QString::fromUtf8(what()); }
    /// The failure this one reports, when it wraps one.
    std::exception_ptr InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace LiveFeed
