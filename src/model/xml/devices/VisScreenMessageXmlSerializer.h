#pragma once
#include "model/records/VisScreenMessage.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "VisScreenMessage" element; its values are value elements.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, VisScreenMessageXmlSerializer, ::Model::VisScreenMessage);
