#pragma once
// The users an authentication operation answers with: the signed-in user first, none when
// nobody is signed in.
// `IncludedResults` is a list of any contract: each item is kept as its element's XML text.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/ApplicationUser.h"
#include "services/soap/contracts/QueryResult.h"

#include <QString>
#include <QList>
#include <optional>
#include <array>
#include <string_view>

namespace DomainServices {

struct QueryResultOfApplicationUser : QueryResult {
    static constexpr const char* DataContractName = "QueryResultOfApplicationUser";
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    using DataContractBase = QueryResult;
    static constexpr std::array<std::string_view, 2> OmittedWhenDefault{"IncludedResults", "RootResults"};
    static constexpr std::array<std::string_view, 1> AnyTypeMembers{"IncludedResults"};

    std::optional<QList<QString>> IncludedResults;
    std::optional<QList<ApplicationUser>> RootResults;

    template <class V> void Fields(V& v)
    {
        QueryResult::Fields(v);
        v("IncludedResults", IncludedResults);
        v("RootResults", RootResults);
    }
    friend bool operator==(const QueryResultOfApplicationUser& a, const QueryResultOfApplicationUser& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
