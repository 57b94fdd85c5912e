#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One recipient of an e-mail list.
struct EmailAddress {
    std::optional<QString> Address;

    template <class V> void Fields(V& v)
    {
        v("Address", Address);
    }
};

} // namespace Model
