/*
 * Holds one logic input's settings and passes them to a visitor by name.
 */
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One logic input of a device.
struct LogicInput {
    qint32 ID = 0;
    std::optional<QString> Description;
    // Has three states; testing the optional itself asks whether it is set, not whether it is
    // true.
    std::optional<bool> IsSupervised;
    std::optional<double> LatchSeconds;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Description", Description);
        v("IsSupervised", IsSupervised);
        v("LatchSeconds", LatchSeconds);
    }
};

} // namespace Model::Devices
