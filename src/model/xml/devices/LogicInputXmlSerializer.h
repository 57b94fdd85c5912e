#pragma once
#include "model/records/LogicInput.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "logic_input" element of a device; any element name is read.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, LogicInputXmlSerializer, ::Model::Devices::LogicInput);
