/*
 * Holds one zone's ambient settings and lists them by JSON name for whatever visitor is passed to
 * Fields. The JSON writer and stream reader know the record through that list alone, so a member
 * missing from it is neither written nor read.
 */
#pragma once

#include "core/types/AudioEnumerations.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// The ambient-noise gain control of one zone.
struct Ambient {
    // Pairs with MORV_RECORD_MEMBERS_DEFAULTED in Ambient.cpp; the two must name the same record.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(Ambient);

    // Absent and empty differ: an absent list is left out of the JSON, a present empty one is
    // written as [].
    std::optional<QList<qint32>> NoiseSensorIDs;
    std::optional<qint32> NoiseSensorDeviceID;
    std::optional<qint32> SlaveZoneID;
    std::optional<qint32> SlaveDeviceID;
    // Starts as the enumeration's value 0, which JsonWriter leaves out.
    Types::AmbientMode Mode = {};
    std::optional<qint32> LimitGainRange;
    std::optional<qint32> SensorThreshold;
    std::optional<qint32> ReleaseSeconds;
    std::optional<qint32> AttackSeconds;
    std::optional<qint32> CalibrationConstant;
    std::optional<double> ScalingConstant;
    std::optional<QString> NoiseSensorIpAddress;
    std::optional<qint32> NoiseSensorDeviceHandle;
    std::optional<qint32> NoiseSensorGroupNumber;
    // Not optional, so a zero here is left out and cannot be told from a number never set.
    qint32 ParentZoneNumber = 0;
    qint32 ParentZoneID = 0;
    std::optional<qint32> DeviceHandle;
    std::optional<QString> IpAddress;
    std::optional<QString> MacAddress;
    qint32 ParentDeviceID = 0;
    std::optional<QList<qint32>> NoiseSensorDeviceIDs;
    std::optional<QList<QString>> NoiseSensorIPs;

    // Takes the members by reference, so one list serves visitors that read and visitors that
    // fill. It stays in the header because each visitor type instantiates it.
    template <class V> void Fields(V& v)
    {
        v("NoiseSensorIDs", NoiseSensorIDs);
        v("NoiseSensorDeviceID", NoiseSensorDeviceID);
        v("SlaveZoneID", SlaveZoneID);
        v("SlaveDeviceID", SlaveDeviceID);
        v("Mode", Mode);
        v("LimitGainRange", LimitGainRange);
        v("SensorThreshold", SensorThreshold);
        v("ReleaseSeconds", ReleaseSeconds);
        v("AttackSeconds", AttackSeconds);
        v("CalibrationConstant", CalibrationConstant);
        v("ScalingConstant", ScalingConstant);
        v("NoiseSensorIpAddress", NoiseSensorIpAddress);
        v("NoiseSensorDeviceHandle", NoiseSensorDeviceHandle);
        v("NoiseSensorGroupNumber", NoiseSensorGroupNumber);
        v("ParentZoneNumber", ParentZoneNumber);
        v("ParentZoneID", ParentZoneID);
        v("DeviceHandle", DeviceHandle);
        v("IpAddress", IpAddress);
        v("MacAddress", MacAddress);
        v("ParentDeviceID", ParentDeviceID);
        v("NoiseSensorDeviceIDs", NoiseSensorDeviceIDs);
        v("NoiseSensorIPs", NoiseSensorIPs);
    }
};

} // namespace Model::Devices
