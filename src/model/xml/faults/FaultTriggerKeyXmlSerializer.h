#pragma once
#include "model/records/FaultTriggerKey.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "trigger" element of a relay zone: all four numbers always, "*" where any value matches.
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, FaultTriggerKeyXmlSerializer, ::Model::FaultTriggerKey);
