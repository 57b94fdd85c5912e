#pragma once
// The fault record the console shows, built from a fault message of the live feed.

#include "LiveFeed/FeedMessages/LiveFaultMessage.h"
#include "config/Forward.h"
#include "core/Forward.h"

#include <memory>

namespace Views {

class DisplayFaultFactory {
public:
    DisplayFaultFactory() = delete;

    /// A new fault of `system` (not owned) with every value of the message's record.
    static std::shared_ptr<ConfigurationObjects::DisplayFault> CreateFromFaultMessage(const LiveFeed::FeedMessages::LiveFaultMessage& message,
                                                                                    ConfigurationObjects::IMorv* system);
};

} // namespace Views
