#pragma once
#include "model/records/Trunk.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The SIP settings in their data-contract form, the "Trunk" element of "Qiv.Calderix.Model".
class TrunkXmlSerializer : public CalderixXmlSerializer<::Model::Trunk> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // Every field takes the document's value, or its type's default where the document has none.
    // Raises XmlReadError for a root of another name or namespace and for a value that does not
    // convert; the held trunk is then unchanged.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
