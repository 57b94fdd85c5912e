#pragma once
// A text frame that cannot be read: no usable brackets, the code letter of another kind, or (for
// an announcement) a value that does not convert, carried as the inner exception.

#include "logging/LocatedException.h"

#include <exception>
#include <source_location>

namespace LiveFeed {

class LiveFeedBadFormatException : public Logging::LocatedException
{
public:
    explicit LiveFeedBadFormatException(const QString& message = {}, std::exception_ptr inner = {},
                   std::source_location where = std::source_location::current());

    /// The failure this one reports, when it wraps one.
    std::exception_ptr InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace LiveFeed
