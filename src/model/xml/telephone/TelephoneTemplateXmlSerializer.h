#pragma once
#include "model/records/TelephoneTemplate.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "telephone_template" element: the menu's prompts and its top-level key-press nodes.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, TelephoneTemplateXmlSerializer, ::Model::TelephoneTemplate);
