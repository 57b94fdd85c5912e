#pragma once
#include "model/records/MicM33ScrollBox.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "scroll_box" element of a button with its "items".
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, MicM33ScrollBoxXmlSerializer, ::Model::MicTemplates::MicM33ScrollBox);
