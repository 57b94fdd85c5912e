#pragma once
#include "model/records/EQBand.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "band" element of an EQ.
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, EQBandXmlSerializer, ::Model::EQBand);
