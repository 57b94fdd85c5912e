#pragma once
// The base of the query results: how many results the query found.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QtGlobal>
#include <array>
#include <string_view>

namespace DomainServices {

struct QueryResult {
    static constexpr const char* DataContractName = "QueryResult";
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    static constexpr std::array<std::string_view, 1> OmittedWhenDefault{"TotalCount"};

    qint32 TotalCount = 0;

    template <class V> void Fields(V& v)
    {
        v("TotalCount", TotalCount);
    }
    friend bool operator==(const QueryResult& a, const QueryResult& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
