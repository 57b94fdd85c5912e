#include "model/records/SoundMaskEQ.h"

#include "model/records/RecordHash.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(SoundMaskEQ)

namespace {
// Both absent, or both present at the same instant; the kind of time is not compared.
bool sameInstant(const std::optional<DateTime>& a, const std::optional<DateTime>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->Ticks() == b->Ticks();
}
} // namespace

bool operator==(const SoundMaskEQ& a, const SoundMaskEQ& b)
{
    return &a == &b
        || (a.DeviceID == b.DeviceID && a.ZoneID == b.ZoneID && RecordHash::sameReal(a.Gain, b.Gain)
            && a.Bypass == b.Bypass && a.Tag == b.Tag && a.DeviceHandle == b.DeviceHandle && a.IP == b.IP
            && a.MacAddress == b.MacAddress && sameInstant(a.GainRampEnd, b.GainRampEnd) && a.Index == b.Index
            && a.Description == b.Description && a.NoiseType == b.NoiseType);
}

qint32 SoundMaskEQ::GetHashCode() const
{
    return RecordHash(DeviceID)
        .add(ZoneID)
        .add(Gain)
        .add(Bypass)
        .add(Tag)
        .add(DeviceHandle)
        .add(IP)
        .add(MacAddress)
        .add(GainRampEnd)
        .add(Index)
        .add(Description)
        .add(NoiseType)
        .value();
}

} // namespace Model
