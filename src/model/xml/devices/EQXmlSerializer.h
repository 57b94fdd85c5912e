#pragma once
#include "model/records/EQ.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "EQ" element with its "band" children; a "response" wrapper is read through.
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, EQXmlSerializer, ::Model::EQ);
