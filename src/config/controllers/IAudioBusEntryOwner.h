#pragma once
// A controller with an audio-bus router: one entry per input/output of the router.

#include "core/PropertyName.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Controllers {

class IAudioBusEntry;

class IAudioBusEntryOwner {
public:
    virtual ~IAudioBusEntryOwner() = default;
    QIV_PROPERTY_NAME(BusEntries)
    /// One entry per input/output of the router, made or trimmed to the router's size on each read.
    virtual QList<std::shared_ptr<IAudioBusEntry>> BusEntries() = 0;
};

} // namespace ConfigurationObjects::Controllers
