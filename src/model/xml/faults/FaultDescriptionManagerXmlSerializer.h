#pragma once
#include "model/records/FaultDescriptionManager.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The fault-description document "data": the SNMP trap endpoints under "config" and the fault
// texts under "descriptions", group by group.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, FaultDescriptionManagerXmlSerializer, ::Model::FaultDescriptionManager);
