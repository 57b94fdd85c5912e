#pragma once
// One operation of a SOAP contract, declared as data: its name, and its parameters' names in
// order; the C++ signature gives each parameter's wire type and the result's.
//
//   inline constexpr SoapOperation<GenericResponse(QString)> RunSpecialCommand{"RunSpecialCommand", {"command"}};
//
// Result types: a contract or a value (a missing result element is an error), std::optional<XElement>
// (a missing result reads as none), std::optional<QString> (nil reads as none), QList<...> (nil
// reads as empty).
#include <array>

namespace DomainServices {

template <class Signature> struct SoapOperation;

template <class R, class... P> struct SoapOperation<R(P...)> {
    using Result = R;
    const char* Name;
    std::array<const char*, sizeof...(P)> Parameters;
    /// The request is built and printed on a pool thread: a parameter is a whole site's document,
    /// whose copy into the envelope and whose text would hold the UI thread for tens of ms.
    bool BuiltOnPool = false;
};

} // namespace DomainServices
