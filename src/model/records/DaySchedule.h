#pragma once
#include "model/records/DateTime.h"
#include "model/records/DayTemplate.h"
#include "model/records/Tone.h"
#include "model/records/ToneEvent.h"

#include <QList>
#include <optional>

namespace Model::ToneSchedules {

// The tone plan of one calendar date: applied templates, extra tones and the resulting events.
struct DaySchedule {
    std::optional<QList<ToneEvent>> ToneEvents;
    std::optional<QList<Tone>> Tones;
    std::optional<QList<DayTemplate>> DayTemplates;
    DateTime Date;

    template <class V> void Fields(V& v)
    {
        v("ToneEvents", ToneEvents);
        v("Tones", Tones);
        v("DayTemplates", DayTemplates);
        v("Date", Date);
    }
};

} // namespace Model::ToneSchedules
