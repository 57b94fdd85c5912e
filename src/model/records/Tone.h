#pragma once
#include "model/records/TimeSpan.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::ToneSchedules {

// One scheduled tone of a tone template or of a single day; its time is the time of day.
struct Tone {
    TimeSpan Time;
    std::optional<qint32> ZoneGroupID;
    bool IsEnabled = false;
    std::optional<qint32> ChimeID;
    std::optional<qint32> TakeID;
    std::optional<QString> Name;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("Time", Time);
        v("ZoneGroupID", ZoneGroupID);
        v("IsEnabled", IsEnabled);
        v("ChimeID", ChimeID);
        v("TakeID", TakeID);
        v("Name", Name);
        v("ID", ID);
    }
};

} // namespace Model::ToneSchedules
