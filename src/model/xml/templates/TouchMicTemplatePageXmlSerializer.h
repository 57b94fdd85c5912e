#pragma once
#include "model/records/TouchMicTemplatePage.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "template_page" element with its "objects", kind by kind.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplatePageXmlSerializer, ::Model::MicTemplates::TouchMicTemplatePage);
