#pragma once
#include "model/records/Tone.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::ToneSchedules {

// A named set of tones that day schedules apply; TagColor is "#AARRGGBB".
struct ToneTemplate {
    std::optional<QList<Tone>> Tones;
    std::optional<QString> TagColor;
    std::optional<QString> Name;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("Tones", Tones);
        v("TagColor", TagColor);
        v("Name", Name);
        v("ID", ID);
    }
};

} // namespace Model::ToneSchedules
