#pragma once
#include "model/records/VisScreen.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "VisScreen" element with its messages and alert-image entries.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, VisScreenXmlSerializer, ::Model::VisScreen);
