/*
 * Holds one equaliser's settings and hands each to a visitor by name and mutable reference, so one
 * field list can serve both reading and writing.
 */
#pragma once
#include "model/records/EQBand.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One equaliser of a zone or an audio input.
struct EQ {
    // Pairs with MORV_RECORD_MEMBERS_DEFAULTED in EQ.cpp, which must name this same type.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(EQ);

    qint32 DeviceID = 0;
    qint32 ZoneID = 0;
    // Unset and set-but-empty are different states.
    std::optional<QList<EQBand>> Bands;
    double Gain = 0;
    bool Bypass = false;
    std::optional<QString> Tag;
    std::optional<quint16> DeviceHandle;
    std::optional<QString> IP;
    std::optional<QString> MacAddress;

    template <class V> void Fields(V& v)
    {
        v("DeviceID", DeviceID);
        v("ZoneID", ZoneID);
        v("Bands", Bands);
        v("Gain", Gain);
        v("Bypass", Bypass);
        v("Tag", Tag);
        v("DeviceHandle", DeviceHandle);
        v("IP", IP);
        v("MacAddress", MacAddress);
    }
};

} // namespace Model
