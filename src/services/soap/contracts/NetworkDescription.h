/*
 * Holds the settings of one network interface as five optional texts that Fields offers to a
 * visitor by name.
 */
#pragma once
// One network interface of the controller.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct NetworkDescription {
    static constexpr const char* DataContractName = "NetworkDescription";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // Addresses and mask are kept as plain text; nothing here parses them or checks their form, so
    // code that needs numbers must convert them itself.
    std::optional<QString> Gateway;
    std::optional<QString> IpAddress;
    std::optional<QString> MacAddress;
    std::optional<QString> Name;
    std::optional<QString> Netmask;

    template <class V> void Fields(V& v)
    {
        v("Gateway", Gateway);
        v("IpAddress", IpAddress);
        v("MacAddress", MacAddress);
        v("Name", Name);
        v("Netmask", Netmask);
    }
    friend bool operator==(const NetworkDescription& a, const NetworkDescription& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
