#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One audio bus assignment of a controller's input or output.
struct AudioBusEntry {
    std::optional<QString> Description;
    quint32 InputOutputNumber = 0;
    std::optional<quint32> BusNumber;

    template <class V> void Fields(V& v)
    {
        v("Description", Description);
        v("InputOutputNumber", InputOutputNumber);
        v("BusNumber", BusNumber);
    }
};

} // namespace Model
