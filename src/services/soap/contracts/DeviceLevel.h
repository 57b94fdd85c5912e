/*
 * Pairs a number with an optional name and zone, and passes them through Fields to the SOAP reader
 * and writer.
 */
#pragma once
// One level of a device or zone.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct DeviceLevel {
    static constexpr const char* DataContractName = "DeviceLevel";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // The only member that cannot be nil; a missing element gives 0.
    double Level = 0;
    std::optional<QString> Name;
    std::optional<qint32> Zone;

    template <class V> void Fields(V& v)
    {
        v("Level", Level);
        v("Name", Name);
        v("Zone", Zone);
    }
    friend bool operator==(const DeviceLevel& a, const DeviceLevel& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
