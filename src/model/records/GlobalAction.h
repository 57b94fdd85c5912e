#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One global action, owning one action.
struct GlobalAction {
    qint32 ID = 0;
    std::optional<QString> Description;
    qint32 ActionID = 0;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("ActionID", ActionID);
    }
};

} // namespace Model
