#pragma once
// One installed product of the controller, as the domain service names it.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct VersionInfo {
    static constexpr const char* DataContractName = "VersionInfo";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> ProductName;
    std::optional<QString> Version;

    template <class V> void Fields(V& v)
    {
        v("ProductName", ProductName);
        v("Version", Version);
    }
    friend bool operator==(const VersionInfo& a, const VersionInfo& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
