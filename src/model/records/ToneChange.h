#pragma once
#include "core/types/ScheduleEnumerations.h"
#include "model/records/TimeSpan.h"

#include <QtGlobal>
#include <optional>

namespace Model::ToneSchedules {

// A change of one template tone on one date: new values for what is set, or its removal.
struct ToneChange {
    Types::ToneChangeActions Action = Types::ToneChangeActions::Edit;
    std::optional<bool> IsEnabled;
    std::optional<qint32> ZoneGroupID;
    std::optional<qint32> ChimeID;
    std::optional<qint32> TakeID;
    std::optional<TimeSpan> Time;
    std::optional<qint32> ToneID;

    template <class V> void Fields(V& v)
    {
        v("Action", Action);
        v("IsEnabled", IsEnabled);
        v("ZoneGroupID", ZoneGroupID);
        v("ChimeID", ChimeID);
        v("TakeID", TakeID);
        v("Time", Time);
        v("ToneID", ToneID);
    }
};

} // namespace Model::ToneSchedules
