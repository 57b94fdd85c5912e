/*
 * Holds one reading as plain data and lets a visitor read or fill it, member by member, through
 * Fields.
 */
#pragma once
#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One level-meter reading.
struct MeterMessage {
    std::optional<QString> IP;
    qint32 ZoneID = 0;
    qint32 Value = 0;
    std::optional<QString> Point;

    template <class V> void Fields(V& v)
    {
        v("IP", IP);
        v("ZoneID", ZoneID);
        v("Value", Value);
        v("Point", Point);
    }
};

} // namespace LiveFeed::Messages
