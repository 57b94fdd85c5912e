/*
 * Holds one event's settings and exposes them to a visitor by name.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One event: a named sequence of actions.
struct Event {
    bool ShowOnPagingConsole = false;
    bool RequiresAcknowledgement = false;
    std::optional<QString> FileName;
    // Actions are referred to by number, not held here. The list keeps its order and may repeat a
    // number, since nothing here removes duplicates.
    std::optional<QList<qint32>> ActionIDs;
    std::optional<QString> Description;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("ShowOnPagingConsole", ShowOnPagingConsole);
        v("RequiresAcknowledgement", RequiresAcknowledgement);
        v("FileName", FileName);
        v("ActionIDs", ActionIDs);
        v("Description", Description);
        v("ID", ID);
    }
};

} // namespace Model
