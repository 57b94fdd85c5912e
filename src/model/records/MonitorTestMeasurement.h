/*
 * Holds one measured point with its set and test values, and passes them to a visitor by name.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One measured point of one zone.
struct MonitorTestMeasurement {
    std::optional<QString> PointName;
    // Both values are optional doubles: 0.0 is a real reading, so check has_value() rather than
    // comparing with zero.
    std::optional<double> SetValue;
    std::optional<double> TestValue;
    std::optional<qint32> PointId;
    bool IsEnabled = false;
    bool IsLineDriver = false;
    qint32 ZoneId = 0;

    template <class V> void Fields(V& v)
    {
        v("PointName", PointName);
        v("SetValue", SetValue);
        v("TestValue", TestValue);
        v("PointId", PointId);
        v("IsEnabled", IsEnabled);
        v("IsLineDriver", IsLineDriver);
        v("ZoneId", ZoneId);
    }
};

} // namespace Model::Devices
