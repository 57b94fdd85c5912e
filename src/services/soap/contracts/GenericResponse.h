#pragma once
// The answer of most state-changing operations: `Success` false means the controller refused
// and `Message` says why.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct GenericResponse {
    static constexpr const char* DataContractName = "GenericResponse";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> Message;
    bool Success = false;
    std::optional<QString> Value;

    template <class V> void Fields(V& v)
    {
        v("Message", Message);
        v("Success", Success);
        v("Value", Value);
    }
    friend bool operator==(const GenericResponse& a, const GenericResponse& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
