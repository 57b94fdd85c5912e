#pragma once
// The serializer of a record in its data-contract form (DataContractXml): the contract's element
// with one child per field.
//
//   using TrunkXmlSerializer = DataContractXmlSerializer<::Model::Trunk>;
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/DataContractXml.h"

namespace Model::Serialization {

template <Record R> class DataContractXmlSerializer : public CalderixXmlSerializer<R> {
public:
    using CalderixXmlSerializer<R>::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override { return DataContractXml::Append(parent, this->model()); }
    // Every field takes the document's value, or its type's default where the document has none.
    // Raises XmlReadError for a root of another name or namespace and for a value that does not
    // convert; the held record is then unchanged.
    void LoadXml(pugi::xml_node element) override { this->model() = DataContractXml::Read<R>(element); }
};

} // namespace Model::Serialization
