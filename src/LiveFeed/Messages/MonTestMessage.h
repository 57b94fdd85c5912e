/*
 * Holds one reading as plain data that a visitor reads or fills through Fields.
 */
#pragma once
#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One reading of a speaker-line monitor test point.
struct MonTestMessage {
    std::optional<QString> PointName;
    qint32 ZoneID = 0;
    qint32 DeviceID = 0;
    quint8 Sequence = 0;
    // Both values may be absent, so a missing one is not mistaken for a reading of 0.0.
    std::optional<double> TestValue;
    std::optional<double> SetValue;

    template <class V> void Fields(V& v)
    {
        v("PointName", PointName);
        v("ZoneID", ZoneID);
        v("DeviceID", DeviceID);
        v("Sequence", Sequence);
        v("TestValue", TestValue);
        v("SetValue", SetValue);
    }
};

} // namespace LiveFeed::Messages
