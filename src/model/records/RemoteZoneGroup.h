#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// A zone group of another controller inside a local zone group.
struct RemoteZoneGroup {
    std::optional<qint32> SystemNumber;
    std::optional<qint32> ZoneGroupID;
    std::optional<QString> Name;

    template <class V> void Fields(V& v)
    {
        v("SystemNumber", SystemNumber);
        v("ZoneGroupID", ZoneGroupID);
        v("Name", Name);
    }
};

} // namespace Model
