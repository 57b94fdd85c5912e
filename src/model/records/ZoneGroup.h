/*
 * Holds a zone group with its zone numbers and remote groups. Both lists are optional, so a list
 * that was never given differs from an empty one.
 */
#pragma once
#include "model/records/RemoteZoneGroup.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One zone group.
struct ZoneGroup {
    qint32 ID = 0;
    std::optional<QString> Description;
    std::optional<QList<qint32>> ZoneNumbers;
    std::optional<QList<RemoteZoneGroup>> RemoteZoneGroups;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("ZoneNumbers", ZoneNumbers);
        v("RemoteZoneGroups", RemoteZoneGroups);
    }
};

} // namespace Model
