#pragma once
#include "core/types/DeviceEnumerations.h"
#include "model/records/Ambient.h"
#include "model/records/EQ.h"
#include "model/records/FaultTriggerKey.h"
#include "model/records/Level.h"
#include "model/records/OrderedMap.h"
#include "model/records/OutOfLineMembers.h"
#include "model/records/Record.h"
#include "model/records/SoundMaskEQ.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// A zone's levels by name, in their written order. Most zones have one or two (a BGM and an
// overall level, say), held in the record itself; more go to the heap as one block.
using ZoneLevels = OrderedMap<QString, Level, 2>;

// One output zone of a device (audio, relay and display zones alike).
struct Zone {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(Zone);

    qint32 ID = 0;
    std::optional<qint32> Number;
    std::optional<QList<FaultTriggerKey>> FaultTriggerKeys;
    std::optional<bool> IsReversedPolarity;
    std::optional<Types::RelayTypes> ActivationType;
    bool IsEnabled = false;
    std::optional<qint32> DelayMS;
    std::optional<qint32> NightTimeOffset;
    std::optional<qint32> EmergencyOffset;
    qint32 BGMChannelIndex = 0;
    std::optional<bool> BGMEnable;
    std::optional<QString> Description;
    std::optional<ZoneLevels> LevelsDictionary;
    Nested<Devices::Ambient> Ambient;
    Nested<EQ> Eq;
    Nested<SoundMaskEQ> SoundMaskEq;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Number", Number);
        v("FaultTriggerKeys", FaultTriggerKeys);
        v("IsReversedPolarity", IsReversedPolarity);
        v("ActivationType", ActivationType);
        v("IsEnabled", IsEnabled);
        v("DelayMS", DelayMS);
        v("NightTimeOffset", NightTimeOffset);
        v("EmergencyOffset", EmergencyOffset);
        v("BGMChannelIndex", BGMChannelIndex);
        v("BGMEnable", BGMEnable);
        v("Description", Description);
        v("LevelsDictionary", LevelsDictionary);
        v("Ambient", Ambient);
        v("Eq", Eq);
        v("SoundMaskEq", SoundMaskEq);
    }
};

} // namespace Model
