/*
 * Ties one user or group name to an optional list of PermissionEntry, and is itself the element of
 * the role list in UserPermissions.
 */
#pragma once
// One user or group of the controller with its named permissions.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/PermissionEntry.h"

#include <QString>
#include <QList>
#include <optional>

namespace DomainServices {

struct UserOrGroupPermission {
    static constexpr const char* DataContractName = "UserOrGroupPermission";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // An absent list is distinct from an empty one; test for a value before looking up a
    // permission.
    std::optional<QList<PermissionEntry>> Permissions;
    std::optional<QString> UserOrGroupName;

    template <class V> void Fields(V& v)
    {
        v("Permissions", Permissions);
        v("UserOrGroupName", UserOrGroupName);
    }
    friend bool operator==(const UserOrGroupPermission& a, const UserOrGroupPermission& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
