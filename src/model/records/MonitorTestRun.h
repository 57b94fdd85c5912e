/*
 * Describes one test run, its schedule and its results. Fields passes the scalar settings first
 * and the measurement list last, as one value.
 */
#pragma once
#include "model/records/MonitorTestMeasurement.h"
#include "model/records/TimeSpan.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One monitor test run with its measured points.
struct MonitorTestRun {
    // Holds 0 to 255; a larger number assigned to it wraps, so 256 becomes 0.
    quint8 Sequence = 0;
    std::optional<QString> Name;
    std::optional<quint32> Frequency;
    std::optional<qint32> TestLevel;
    bool ScheduleEnabled = false;
    // Start and end are set independently, and nothing here checks their order or that both are
    // present when ScheduleEnabled is true.
    std::optional<TimeSpan> StartTime;
    std::optional<TimeSpan> EndTime;
    std::optional<QString> DaysOfWeek;
    quint32 Interval = 0;
    std::optional<QList<MonitorTestMeasurement>> Measurements;

    template <class V> void Fields(V& v)
    {
        v("Sequence", Sequence);
        v("Name", Name);
        v("Frequency", Frequency);
        v("TestLevel", TestLevel);
        v("ScheduleEnabled", ScheduleEnabled);
        v("StartTime", StartTime);
        v("EndTime", EndTime);
        v("DaysOfWeek", DaysOfWeek);
        v("Interval", Interval);
        v("Measurements", Measurements);
    }
};

} // namespace Model::Devices
