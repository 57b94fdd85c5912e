#pragma once
#include "model/records/MicM33ScrollItem.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "scroll_item" element: one choice of a scroll box.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, MicM33ScrollItemXmlSerializer, ::Model::MicTemplates::MicM33ScrollItem);
