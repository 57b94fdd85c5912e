#pragma once
#include "model/records/SnmpEndpoint.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "endpoint" element of one SNMP trap endpoint.
class SnmpEndpointXmlSerializer : public CalderixXmlSerializer<::Model::SnmpEndpoint> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
