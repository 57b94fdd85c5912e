#pragma once
#include "model/records/MicM33Button.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "button" element of a button/LCD template.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, MicM33ButtonXmlSerializer, ::Model::MicTemplates::MicM33Button);
