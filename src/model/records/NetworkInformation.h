#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One set of network settings of a device or a sub-unit.
struct NetworkInformation {
    std::optional<QString> Name;
    std::optional<QString> IpAddress;
    std::optional<QString> SubnetMask;
    std::optional<QString> Gateway;
    std::optional<QString> MacAddress;
    bool IsDynamicIp = false;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("IpAddress", IpAddress);
        v("SubnetMask", SubnetMask);
        v("Gateway", Gateway);
        v("MacAddress", MacAddress);
        v("IsDynamicIp", IsDynamicIp);
    }
};

} // namespace Model::Devices
