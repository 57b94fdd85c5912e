#pragma once
// The XML namespaces of the controller's SOAP services. The service namespace and the contract
// namespaces must equal the controller's own; every other file takes them from here.

namespace DomainServices::Namespaces {

/// The SOAP 1.1 envelope.
inline constexpr const char* Envelope = "http://schemas.xmlsoap.org/soap/envelope/";
/// The schema-instance namespace of nil="true".
inline constexpr const char* Instance = "http://www.w3.org/2001/XMLSchema-instance";
/// The one service namespace of the three contracts: operation elements and actions.
inline constexpr const char* Service = "http://tempuri.org/";
/// The serializer's standard namespace of list items ("string", "int", ...).
inline constexpr const char* Arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
/// The contracts the controller's server code names entities.
inline constexpr const char* Entities = "http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Entities";
/// The wireless device contracts.
inline constexpr const char* Quillo = "http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Quillo";
/// Lists of XML elements.
inline constexpr const char* Xml = "http://schemas.datacontract.org/2004/07/System.Xml.Linq";
/// Query results, faults and change sets.
inline constexpr const char* DomainServices = "DomainServices";

/// The prefix each namespace goes by in what the console sends: all are declared once, on the
/// envelope.
struct Prefixed {
    const char* prefix;
    const char* uri;
};
inline constexpr Prefixed Declared[] = {
    {"s", Envelope}, {"i", Instance}, {"t", Service}, {"a", Entities},
    {"b", Arrays},   {"q", Quillo},   {"x", Xml},     {"d", DomainServices},
};

} // namespace DomainServices::Namespaces
