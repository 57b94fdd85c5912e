#pragma once
#include "model/records/SnmpEndpoint.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "endpoint" element of one SNMP trap endpoint.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, SnmpEndpointXmlSerializer, ::Model::SnmpEndpoint);
