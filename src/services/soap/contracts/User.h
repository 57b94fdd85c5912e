/*
 * Holds a user account as one rights flag and nine optional texts, offered by name to a visitor
 * through Fields. An absent text differs from an empty one, so a password that was not given can
 * be told from a blank one.
 */
#pragma once
// A user account of the controller. The password members travel only inside requests to the
// controller and are never logged.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct User {
    static constexpr const char* DataContractName = "User";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    bool AdminRights = false;
    std::optional<QString> ConfirmPassword;
    std::optional<QString> EmailAddress;
    std::optional<QString> FirstName;
    std::optional<QString> LastName;
    std::optional<QString> NewPassword;
    std::optional<QString> Password;
    std::optional<QString> PasswordHash;
    std::optional<QString> PhoneNumber;
    std::optional<QString> UserName;

    // The password members and the hash are visited like the rest; a visitor that prints or logs
    // fields has to leave them out by name.
    template <class V> void Fields(V& v)
    {
        v("AdminRights", AdminRights);
        v("ConfirmPassword", ConfirmPassword);
        v("EmailAddress", EmailAddress);
        v("FirstName", FirstName);
        v("LastName", LastName);
        v("NewPassword", NewPassword);
        v("Password", Password);
        v("PasswordHash", PasswordHash);
        v("PhoneNumber", PhoneNumber);
        v("UserName", UserName);
    }
    friend bool operator==(const User& a, const User& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
