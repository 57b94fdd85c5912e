#pragma once
// An attribute value of a text frame that does not convert to its member's type: not a number,
// out of range, not a boolean, a date or a member of the enumeration, a history entry without
// "=". The message names the attribute, the value and what was expected.

#include "logging/LocatedException.h"

#include <exception>
#include <source_location>

namespace LiveFeed {

class LiveFeedValueException : public Logging::LocatedException
{
public:
    explicit LiveFeedValueException(const QString& message = {}, std::exception_ptr inner = {},
                   std::source_location where = std::source_location::current());

    /// The failure this one reports, when it wraps one.
    std::exception_ptr InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace LiveFeed
