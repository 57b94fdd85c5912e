#pragma once
#include "model/records/TimeSpan.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One recorded message, chime or telephone prompt.
struct MorvTake {
    qint32 ID = 0;
    std::optional<QString> Description;
    std::optional<QString> FileName;
    TimeSpan Duration;
    std::optional<QString> VisualText;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("FileName", FileName);
        v("Duration", Duration);
        v("VisualText", VisualText);
    }
};

} // namespace Model
