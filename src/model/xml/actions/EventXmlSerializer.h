#pragma once
#include "model/records/Event.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "event" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, EventXmlSerializer, ::Model::Event);
