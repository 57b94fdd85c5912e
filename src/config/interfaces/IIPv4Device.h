#pragma once
// An object that owns IPv4 addresses (a device, a controller): the address checks before a save
// read them all.

#include "config/tools/ipv4/IPv4Address.h"

#include <QList>
#include <QStringList>

namespace ConfigurationObjects::Interfaces {

class IIPv4Device {
public:
    virtual ~IIPv4Device() = default;
    /// The addresses in their dotted form, in the owner's order.
    virtual QStringList AllIpAddresses() = 0;
    virtual QList<Tools::IPv4Address> AllTypedIpAddresses() = 0;
};

} // namespace ConfigurationObjects::Interfaces
