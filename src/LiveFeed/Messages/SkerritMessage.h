/*
 * Holds the supervision state as plain data that a visitor reads or fills through Fields.
 */
#pragma once
#include <QtGlobal>
#include <optional>

namespace LiveFeed::Messages {

// State of the stand-by (fail-over) supervision.
struct SkerritMessage {
    qint32 SystemNumber = 0;
    // These flags have three states: true, false and absent, which is the default.
    std::optional<bool> CurrentlyMonitoring;
    std::optional<bool> MorvActive;
    std::optional<bool> PollStatus;

    template <class V> void Fields(V& v)
    {
        v("SystemNumber", SystemNumber);
        v("CurrentlyMonitoring", CurrentlyMonitoring);
        v("MorvActive", MorvActive);
        v("PollStatus", PollStatus);
    }
};

} // namespace LiveFeed::Messages
