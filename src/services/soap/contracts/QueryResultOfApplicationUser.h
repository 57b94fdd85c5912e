#pragma once
// The users an authentication operation answers with: the signed-in user first, none when
// nobody is signed in.
#include "services/soap/contracts/ApplicationUser.h"
#include "services/soap/contracts/QueryResultOf.h"

namespace DomainServices {

struct QueryResultOfApplicationUser : QueryResultOf<ApplicationUser> {
    static constexpr const char* DataContractName = "QueryResultOfApplicationUser";
};

} // namespace DomainServices
