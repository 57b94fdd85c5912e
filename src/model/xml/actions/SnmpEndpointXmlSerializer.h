#pragma once
#include "model/records/SnmpEndpoint.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::SnmpEndpoint>;

// The "endpoint" element of one SNMP trap endpoint.
using SnmpEndpointXmlSerializer = XmlElementSerializer<::Model::SnmpEndpoint>;

} // namespace Model::Serialization
