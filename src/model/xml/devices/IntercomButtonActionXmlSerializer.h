#pragma once
#include "model/records/IntercomButtonAction.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "ButtonAction" element; which attributes it has depends on the action type.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, IntercomButtonActionXmlSerializer, ::Model::IntercomButtonAction);
