#pragma once
// A query result of one kind of entity: the entities found (`RootResults`) and those they pull
// in (`IncludedResults`, a list of any contract: each item kept as its element's XML text), after
// the base's count. A concrete result names its contract:
//   struct QueryResultOfDeviceLevel : QueryResultOf<DeviceLevel> { static constexpr const char* DataContractName = "..."; };
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/QueryResult.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace DomainServices {

template <class T> struct QueryResultOf : QueryResult {
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    using DataContractBase = QueryResult;
    static constexpr std::array<std::string_view, 2> OmittedWhenDefault{"IncludedResults", "RootResults"};
    static constexpr std::array<std::string_view, 1> AnyTypeMembers{"IncludedResults"};

    std::optional<QList<QString>> IncludedResults;
    std::optional<QList<T>> RootResults;

    template <class V> void Fields(V& v)
    {
        QueryResult::Fields(v);
        v("IncludedResults", IncludedResults);
        v("RootResults", RootResults);
    }
    friend bool operator==(const QueryResultOf& a, const QueryResultOf& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
