/*
 * Holds a category's name and number and hands them to a visitor under their JSON names.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One alert-image category.
struct AlertImageCategory {
    std::optional<QString> Name;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("ID", ID);
    }
};

} // namespace Model
