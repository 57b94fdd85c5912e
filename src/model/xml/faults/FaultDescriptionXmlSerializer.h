#pragma once
#include "model/records/FaultDescription.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "description" element of the fault-description document.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, FaultDescriptionXmlSerializer, ::Model::FaultDescription);
