/*
 * Prints trace lines to standard output when the environment variable is set; Mark and Count both
 * ask Enabled first and return at once when it is off.
 */
#include "app/entry/StartupTrace.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace Shell {

bool StartupTrace::Enabled()
{
    // Read once, on the first call; a later change of the environment has no effect.
    static const bool enabled = qEnvironmentVariableIsSet(EnvironmentVariable);
    return enabled;
}

void StartupTrace::Mark(const char* name)
{
    if (!Enabled())
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("startup %s %lld\n", name, static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Without the flush a line sent to a pipe could sit in the buffer.
    std::fflush(stdout);
}

void StartupTrace::Count(const char* name, qsizetype value)
{
    if (!Enabled())
        return;
    std::printf("count %s %lld\n", name, static_cast<long long>(value));
    std::fflush(stdout);
}

} // namespace Shell
