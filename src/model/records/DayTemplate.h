#pragma once
#include "model/records/ToneChange.h"

#include <QList>
#include <QtGlobal>
#include <optional>

namespace Model::ToneSchedules {

// A tone template applied on one date, with that date's changes to its tones.
struct DayTemplate {
    std::optional<QList<ToneChange>> ToneChanges;
    qint32 TemplateID = 0;

    template <class V> void Fields(V& v)
    {
        v("ToneChanges", ToneChanges);
        v("TemplateID", TemplateID);
    }
};

} // namespace Model::ToneSchedules
