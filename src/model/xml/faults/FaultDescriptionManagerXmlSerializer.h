#pragma once
#include "model/records/FaultDescriptionManager.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The fault-description document "data": the SNMP trap endpoints under "config" and the fault
// texts under "descriptions", group by group.
class FaultDescriptionManagerXmlSerializer : public CalderixXmlSerializer<::Model::FaultDescriptionManager> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // A group the document does not mention keeps the record's list; nothing happens for a null
    // element.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
