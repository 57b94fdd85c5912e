/*
 * Pairs a permission's name with a flag, and serves as the list element of UserOrGroupPermission.
 */
#pragma once
// One named permission of a user or group.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct PermissionEntry {
    static constexpr const char* DataContractName = "PermissionEntry";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> Name;
    // False by default, so an entry that was never filled in reads as a permission not selected.
    bool Selected = false;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Selected", Selected);
    }
    friend bool operator==(const PermissionEntry& a, const PermissionEntry& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
