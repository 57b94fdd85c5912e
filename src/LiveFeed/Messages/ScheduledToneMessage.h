/*
 * Holds one scheduled tone as plain data that a visitor reads or fills through Fields.
 */
#pragma once
#include "core/types/ScheduleEnumerations.h"
#include "model/records/DateTime.h"

#include <optional>

namespace LiveFeed::Messages {

// One tone of the day's tone schedule.
struct ScheduledToneMessage {
    std::optional<qint32> ToneID;
    std::optional<qint32> TemplateID;
    // A record whose status was not filled in counts as Scheduled, while the two ids above stay
    // absent.
    Types::BellStatus Status = Types::BellStatus::Scheduled;
    Model::DateTime Time;

    template <class V> void Fields(V& v)
    {
        v("ToneID", ToneID);
        v("TemplateID", TemplateID);
        v("Status", Status);
        v("Time", Time);
    }
};

} // namespace LiveFeed::Messages
