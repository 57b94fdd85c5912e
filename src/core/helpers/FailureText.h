#pragma once
// The message of a caught failure, for the operator's "Error ...: " texts.

#include <QString>

#include <exception>

namespace Helpers {

class FailureText {
public:
    FailureText() = delete;

    /// The failure's what(), or "unknown failure" for one that is no std::exception.
    static QString Of(const std::exception_ptr& failure);
};

} // namespace Helpers
