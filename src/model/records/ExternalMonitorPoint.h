#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One external monitor point wired to an amplifier.
struct ExternalMonitorPoint {
    qint32 Id = 0;
    std::optional<qint32> ZoneId;
    std::optional<QString> PointType;
    std::optional<QString> Description;

    template <class V> void Fields(V& v)
    {
        v("Id", Id);
        v("ZoneId", ZoneId);
        v("PointType", PointType);
        v("Description", Description);
    }
};

} // namespace Model::Devices
