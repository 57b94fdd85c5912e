/*
 * Describes a user as a record in which everything may be absent, so an answer without any of
 * these members in it still reads, unless it holds elements of another namespace instead.
 */
#pragma once
// The signed-in user: names and the roles (groups) it belongs to.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QList>
#include <optional>

namespace DomainServices {

struct ApplicationUser {
    static constexpr const char* DataContractName = "ApplicationUser";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> DisplayName;
    std::optional<QString> Name;
    // Unset is written as nil, an empty list as an element without items.
    std::optional<QList<QString>> Roles;

    template <class V> void Fields(V& v)
    {
        v("DisplayName", DisplayName);
        v("Name", Name);
        v("Roles", Roles);
    }
    friend bool operator==(const ApplicationUser& a, const ApplicationUser& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
