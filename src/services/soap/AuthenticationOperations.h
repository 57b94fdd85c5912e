#pragma once
// The operations of the authentication service that the console calls: sign-in, sign-out and the
// current user. (SubmitChanges, which the console never calls, is left out.)
// One row per operation: its name and its parameters' names in order; the signature gives the
// wire types (see SoapOperation).
#include "services/soap/SoapOperation.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/QueryResultOfApplicationUser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace DomainServices::Authentication::Operations {

inline constexpr SoapOperation<QueryResultOfApplicationUser()> GetUser{"GetUser", {}};
inline constexpr SoapOperation<QueryResultOfApplicationUser(QString, QString, bool, QString)>
    Login{"Login", {"userName", "password", "isPersistent", "customData"}};
inline constexpr SoapOperation<QueryResultOfApplicationUser()> Logout{"Logout", {}};

} // namespace DomainServices::Authentication::Operations
