/*
 * Holds a device's test runs and external monitor points, and passes them to a visitor. The data
 * nests: this record holds runs, and each run holds its measurements.
 */
#pragma once
#include "model/records/ExternalMonitorPoint.h"
#include "model/records/MonitorTestRun.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// The monitor-test set-up of one device.
struct MonitorTest {
    // Needs its counterpart in MonitorTest.cpp.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(MonitorTest);

    std::optional<QList<MonitorTestRun>> TestRuns;
    std::optional<qint32> DeviceHandle;
    std::optional<QString> MacAddress;
    std::optional<QString> IpAddress;
    qint32 DeviceID = 0;
    // Kept apart from the list below and not derived from it, so code that changes one must
    // consider the other. Unset is a third state besides true and false.
    std::optional<bool> HasExternalMonitorPoints;
    std::optional<QList<ExternalMonitorPoint>> ExternalBrantisPoints;

    template <class V> void Fields(V& v)
    {
        v("TestRuns", TestRuns);
        v("DeviceHandle", DeviceHandle);
        v("MacAddress", MacAddress);
        v("IpAddress", IpAddress);
        v("DeviceID", DeviceID);
        v("HasExternalMonitorPoints", HasExternalMonitorPoints);
        v("ExternalBrantisPoints", ExternalBrantisPoints);
    }
};

} // namespace Model::Devices
