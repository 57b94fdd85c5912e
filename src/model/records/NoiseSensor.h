#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One sensor input of a noise-sensor group.
struct NoiseSensor {
    qint32 ID = 0;
    std::optional<QString> Description;
    std::optional<qint32> SensorZoneID;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("SensorZoneID", SensorZoneID);
    }
};

} // namespace Model
