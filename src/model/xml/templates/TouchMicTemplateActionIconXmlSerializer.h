#pragma once
#include "model/records/TouchMicTemplateActionIcon.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "icon" element of an icon panel.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateActionIconXmlSerializer, ::Model::MicTemplates::TouchMicTemplateActionIcon);
