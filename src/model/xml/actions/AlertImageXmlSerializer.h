#pragma once
#include "model/records/AlertImage.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "alertimage" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, AlertImageXmlSerializer, ::Model::AlertImage);
