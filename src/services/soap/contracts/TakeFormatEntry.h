/*
 * Keeps the shape of the other records, with a name, a namespace, Fields and equality, but has
 * nothing to visit.
 */
#pragma once
// A contract the controller declares without members.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"


namespace DomainServices {

struct TakeFormatEntry {
    static constexpr const char* DataContractName = "TakeFormatEntry";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // The cast uses the parameter, which avoids an unused-parameter warning.
    template <class V> void Fields(V& v)
    {
        (void)v;
    }
    friend bool operator==(const TakeFormatEntry& a, const TakeFormatEntry& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
