/*
 * Holds a user group whose ID is a plain number starting at 0, while its name and abbreviation may
 * be absent.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One user group.
struct UserGroup {
    qint32 ID = 0;
    std::optional<QString> Name;
    std::optional<QString> Abbreviation;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Name", Name);
        v("Abbreviation", Abbreviation);
    }
};

} // namespace Model
