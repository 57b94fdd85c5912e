#pragma once
#include "core/types/AudioEnumerations.h"
#include "model/records/DateTime.h"
#include "model/records/EQBand.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// The equaliser of a zone's sound-masking noise generator.
struct SoundMaskEQ {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(SoundMaskEQ);

    qint32 DeviceID = 0;
    qint32 ZoneID = 0;
    std::optional<QList<EQBand>> Bands;
    double Gain = 0;
    bool Bypass = false;
    std::optional<QString> Tag;
    std::optional<quint16> DeviceHandle;
    std::optional<QString> IP;
    std::optional<QString> MacAddress;
    std::optional<DateTime> GainRampEnd;
    std::optional<qint32> Index;
    std::optional<QString> Description;
    std::optional<Types::NoiseTypes> NoiseType;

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
        v("GainRampEnd", GainRampEnd);
        v("Index", Index);
        v("Description", Description);
        v("NoiseType", NoiseType);
    }

    // Value equality of the scalar fields; the bands take no part.
    friend bool operator==(const SoundMaskEQ& a, const SoundMaskEQ& b);
    // Consistent with operator==: running hash * 397 XOR the next field's hash.
    qint32 GetHashCode() const;
};

inline size_t qHash(const SoundMaskEQ& eq, size_t seed = 0) noexcept
{
    return size_t(quint32(eq.GetHashCode())) ^ seed;
}

} // namespace Model
