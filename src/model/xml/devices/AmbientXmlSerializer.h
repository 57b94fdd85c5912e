#pragma once
#include "model/records/Ambient.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Ambient" element of a zone; a "response" wrapper is read through.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, AmbientXmlSerializer, ::Model::Devices::Ambient);
