#pragma once
// A list of XML elements: on the wire one "XElement" item per element, each holding its element
// as the single child. No items is an empty element.
#include "services/soap/SoapNamespaces.h"
#include "services/soap/XElement.h"

#include <QList>

namespace DomainServices {

struct ArrayOfXElement {
    static constexpr const char* DataContractName = "ArrayOfXElement";
    static constexpr const char* DataContractNamespace = Namespaces::Xml;
    static constexpr const char* ItemName = "XElement";

    QList<XElement> Items;

    friend bool operator==(const ArrayOfXElement&, const ArrayOfXElement&) = default;
};

} // namespace DomainServices
