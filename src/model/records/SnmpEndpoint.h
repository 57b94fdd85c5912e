#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One SNMP trap endpoint.
struct SnmpEndpoint {
    std::optional<QString> Community;
    std::optional<qint32> Port;
    std::optional<QString> IP;

    template <class V> void Fields(V& v)
    {
        v("Community", Community);
        v("Port", Port);
        v("IP", IP);
    }
};

} // namespace Model
