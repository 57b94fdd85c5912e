#pragma once
// The controller's permission model: whether roles map to directory groups, and who holds what.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/UserOrGroupPermission.h"

#include <QList>
#include <optional>

namespace DomainServices {

struct UserPermissions {
    static constexpr const char* DataContractName = "UserPermissions";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    bool ADIntegration = false;
    std::optional<QList<UserOrGroupPermission>> RoleMembership;

    template <class V> void Fields(V& v)
    {
        v("ADIntegration", ADIntegration);
        v("RoleMembership", RoleMembership);
    }
    friend bool operator==(const UserPermissions& a, const UserPermissions& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
