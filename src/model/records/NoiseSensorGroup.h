#pragma once
#include "model/records/NoiseSensor.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// A group of up to eight noise sensors on an amplifier frame.
struct NoiseSensorGroup {
    qint32 ID = 0;
    std::optional<qint32> OwnerDeviceID;
    std::optional<QList<NoiseSensor>> Sensors;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("OwnerDeviceID", OwnerDeviceID);
        v("Sensors", Sensors);
    }
};

} // namespace Model
