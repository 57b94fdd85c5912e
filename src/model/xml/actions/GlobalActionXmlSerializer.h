#pragma once
#include "model/records/GlobalAction.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "global_action" element; reading refuses an element of another name.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, GlobalActionXmlSerializer, ::Model::GlobalAction);
