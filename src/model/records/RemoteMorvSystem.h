#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One system that this system stands by for.
struct RemoteMorvSystem {
    quint32 SystemNumber = 0;
    bool Monitor = false;
    std::optional<QString> SoundCardIP;
    std::optional<QString> IpAddress;
    bool MorvActive = false;
    bool IsAlive = false;

    template <class V> void Fields(V& v)
    {
        v("SystemNumber", SystemNumber);
        v("Monitor", Monitor);
        v("SoundCardIP", SoundCardIP);
        v("IpAddress", IpAddress);
        v("MorvActive", MorvActive);
        v("IsAlive", IsAlive);
    }
};

} // namespace Model
