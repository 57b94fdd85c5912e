#pragma once
#include "LiveFeed/Messages/LiveFeedEnumerations.h"
#include "model/records/DateTime.h"

namespace LiveFeed::Messages {

// One status change of an announcement, with the time the controller saw it.
struct AnnouncementStatusChangedEvent {
    AnnouncementStatus Status = AnnouncementStatus::Active;
    Model::DateTime Occurred;

    template <class V> void Fields(V& v)
    {
        v("Status", Status);
        v("Occurred", Occurred);
    }

    friend bool operator==(const AnnouncementStatusChangedEvent&, const AnnouncementStatusChangedEvent&) = default;
};

} // namespace LiveFeed::Messages
