#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One CobraNet receiver of a device.
struct Receiver {
    qint32 ID = 0;
    qint32 Bundle = 0;
    std::optional<QString> TypeString;
    qint32 NumberOfChannels = 0;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Bundle", Bundle);
        v("TypeString", TypeString);
        v("NumberOfChannels", NumberOfChannels);
    }
};

} // namespace Model
