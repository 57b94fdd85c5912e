#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One level setting; its holder writes it as attributes of its own element.
struct Level {
    double CurrentValue = 0;
    qint32 CurrentBoost = 0;

    template <class V> void Fields(V& v)
    {
        v("CurrentValue", CurrentValue);
        v("CurrentBoost", CurrentBoost);
    }
};

} // namespace Model
