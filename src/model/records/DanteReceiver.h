#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One receive channel of a Dante module.
struct DanteReceiver {
    qint32 Number = 0;
    std::optional<QString> Name;

    template <class V> void Fields(V& v)
    {
        v("Number", Number);
        v("Name", Name);
    }
};

} // namespace Model::Devices
