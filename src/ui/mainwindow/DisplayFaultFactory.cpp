/*
 * Copies one fault record of the live feed into a newly allocated display fault: the id, type and
 * number go in through the constructor, the remaining values through setters.
 */
#include "ui/mainwindow/DisplayFaultFactory.h"

#include "config/faults/DisplayFault.h"

namespace Views {

std::shared_ptr<ConfigurationObjects::DisplayFault> DisplayFaultFactory::CreateFromFaultMessage(const LiveFeed::FeedMessages::LiveFaultMessage& message,
                                                                                              ConfigurationObjects::IMorv* system)
{
    const auto& f = message.Message();
    auto fault = std::make_shared<ConfigurationObjects::DisplayFault>(system, f.FaultID, f.FaultType, f.FaultNumber);
    fault->SetDescription(f.Description);
    fault->SetDeviceID(f.DeviceID);
    // Both occurrence times are converted from the feed's own time type to Qt's.
    fault->SetFirstOccurrence(f.FirstOccurrence.toQDateTime());
    fault->SetLastOccurrence(f.LastOccurrence.toQDateTime());
    fault->SetOptional(f.Optional);
    fault->SetSuppressed(f.Suppressed);
    return fault;
}

} // namespace Views
