/*
 * Models a module as a name and two lists of texts, visited by Fields for SOAP reading and
 * writing. DiscoveredDevice holds these as list items, each written under the DataContractName
 * given here.
 */
#pragma once
// One network-audio module of a discovered device.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QList>
#include <optional>

namespace DomainServices {

// Must be complete before DiscoveredDevice uses it in a list.
struct DanteModule {
    static constexpr const char* DataContractName = "DanteModule";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> Name;
    std::optional<QList<QString>> Receivers;
    std::optional<QList<QString>> Transmitters;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Receivers", Receivers);
        v("Transmitters", Transmitters);
    }
    friend bool operator==(const DanteModule& a, const DanteModule& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
