#pragma once
// The start-up time stamps, for the start-up benchmark: with the environment variable
// MORV_STARTUP_TIMES set, each Mark prints one line "startup <name> <ns>" to the standard output,
// <ns> being the steady clock (CLOCK_MONOTONIC, the same for every process of the machine) in
// nanoseconds, and main() quits once the start page has been painted and both lists are filled.
// Count prints "count <name> <value>". Without it nothing is printed.

#include <QtGlobal>

namespace Shell {

class StartupTrace {
public:
    StartupTrace() = delete;

    static constexpr const char* EnvironmentVariable = "MORV_STARTUP_TIMES";

    static bool Enabled();
    static void Mark(const char* name);
    static void Count(const char* name, qsizetype value);
};

} // namespace Shell
