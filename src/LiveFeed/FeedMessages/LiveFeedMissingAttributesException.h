#pragma once
// A text frame without an attribute its kind requires; the message names the attribute.

#include "logging/LocatedException.h"

#include <exception>
#include <source_location>

namespace LiveFeed {

class LiveFeedMissingAttributesException : public Logging::LocatedException
{
public:
    explicit LiveFeedMissingAttributesException(const QString& message = {}, std::exception_ptr inner = {},
                   std::source_location where = std::source_location::current());

    /// The failure this one reports, when it wraps one.
    std::exception_ptr InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace LiveFeed
