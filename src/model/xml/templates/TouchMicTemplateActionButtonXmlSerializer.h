#pragma once
#include "model/records/TouchMicTemplateActionButton.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "object" element of a action button: the object's rows, then its own.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateActionButtonXmlSerializer, ::Model::MicTemplates::TouchMicTemplateActionButton);
