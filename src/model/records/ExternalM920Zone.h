#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One zone of an older-series paging system reached through a remote controller.
struct ExternalM920Zone {
    qint32 ID = 0;
    std::optional<QString> Description;
    std::optional<qint32> NodeID;
    std::optional<qint32> EntryCode;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("NodeID", NodeID);
        v("EntryCode", EntryCode);
    }
};

} // namespace Model
