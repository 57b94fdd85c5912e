#pragma once
// The levels `GetLevels` found.
// `IncludedResults` is a list of any contract: each item is kept as its element's XML text.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/DeviceLevel.h"
#include "services/soap/contracts/QueryResult.h"

#include <QString>
#include <QList>
#include <optional>
#include <array>
#include <string_view>

namespace DomainServices {

struct QueryResultOfDeviceLevel : QueryResult {
    static constexpr const char* DataContractName = "QueryResultOfDeviceLevel";
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    using DataContractBase = QueryResult;
    static constexpr std::array<std::string_view, 2> OmittedWhenDefault{"IncludedResults", "RootResults"};
    static constexpr std::array<std::string_view, 1> AnyTypeMembers{"IncludedResults"};

    std::optional<QList<QString>> IncludedResults;
    std::optional<QList<DeviceLevel>> RootResults;

    template <class V> void Fields(V& v)
    {
        QueryResult::Fields(v);
        v("IncludedResults", IncludedResults);
        v("RootResults", RootResults);
    }
    friend bool operator==(const QueryResultOfDeviceLevel& a, const QueryResultOfDeviceLevel& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
