#pragma once
// The levels of the console's diagnostic log, lowest first.

namespace Logging {

enum class LogLevel {
    Verbose,
    Debug,
    Information,
    Warning,
    Error,
    Fatal,
};

} // namespace Logging
