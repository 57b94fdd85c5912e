/*
 * Holds one fault as plain data and offers its members by name to a visitor through Fields. The
 * visitor gets references, so it can fill the record as well as read it.
 */
#pragma once
#include "model/records/DateTime.h"

#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One supervised fault.
struct FaultMessage {
    quint32 FaultID = 0;
    quint16 FaultNumber = 0;
    quint32 DeviceID = 0;
    quint16 FaultType = 0;
    std::optional<QString> Description;
    Model::DateTime FirstOccurrence;
    Model::DateTime LastOccurrence;
    bool Faulted = false;
    // An absent value stays distinct from a 0 that was sent.
    std::optional<qint16> Optional;
    bool Suppressed = false;

    template <class V> void Fields(V& v)
    {
        v("FaultID", FaultID);
        v("FaultNumber", FaultNumber);
        v("DeviceID", DeviceID);
        v("FaultType", FaultType);
        v("Description", Description);
        v("FirstOccurrence", FirstOccurrence);
        v("LastOccurrence", LastOccurrence);
        v("Faulted", Faulted);
        v("Optional", Optional);
        v("Suppressed", Suppressed);
    }
};

} // namespace LiveFeed::Messages
