#pragma once
#include "model/records/MorvTake.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "take" element of a recorded message, chime or telephone prompt.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, MorvTakeXmlSerializer, ::Model::MorvTake);
