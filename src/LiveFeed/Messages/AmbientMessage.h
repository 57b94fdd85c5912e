/*
 * Holds one reading as plain fields and hands each, with its name, to a visitor through Fields.
 */
#pragma once
#include "LiveFeed/Messages/LiveFeedEnumerations.h"

#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One ambient-noise sensor reading.
struct AmbientMessage {
    qint32 DeviceID = 0;
    qint32 ZoneID = 0;
    // Empty means no value was given, which differs from a level of 0.
    std::optional<qint32> SensorLevel;
    std::optional<qint32> AmbientLevel;
    std::optional<qint32> ProgramLevel;
    std::optional<qint32> FeedbackConstant;
    std::optional<qint32> ChannelLevel;
    std::optional<QString> IP;
    std::optional<QString> ErrorString;
    std::optional<LiveFeed::Messages::CalibrationStatus> CalibrationStatus;

    // Members are passed as lvalues, so a visitor can fill them as well as read them; one left out
    // here stays unseen.
    template <class V> void Fields(V& v)
    {
        v("DeviceID", DeviceID);
        v("ZoneID", ZoneID);
        v("SensorLevel", SensorLevel);
        v("AmbientLevel", AmbientLevel);
        v("ProgramLevel", ProgramLevel);
        v("FeedbackConstant", FeedbackConstant);
        v("ChannelLevel", ChannelLevel);
        v("IP", IP);
        v("ErrorString", ErrorString);
        v("CalibrationStatus", CalibrationStatus);
    }
};

} // namespace LiveFeed::Messages
