#pragma once
#include "model/records/DateTime.h"

#include <QtGlobal>
#include <optional>

namespace Model::ToneSchedules {

// One resolved occurrence of a tone on a date, with the tone, change and template it comes from.
struct ToneEvent {
    std::optional<qint32> ZoneGroupID;
    std::optional<qint32> ChimeID;
    std::optional<qint32> TakeID;
    DateTime DateAndTime;
    std::optional<qint32> ChangeID;
    std::optional<qint32> ToneID;
    std::optional<qint32> TemplateID;
    bool IsEnabled = false;

    template <class V> void Fields(V& v)
    {
        v("ZoneGroupID", ZoneGroupID);
        v("ChimeID", ChimeID);
        v("TakeID", TakeID);
        v("DateAndTime", DateAndTime);
        v("ChangeID", ChangeID);
        v("ToneID", ToneID);
        v("TemplateID", TemplateID);
        v("IsEnabled", IsEnabled);
    }
};

} // namespace Model::ToneSchedules
