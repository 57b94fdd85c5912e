#pragma once
#include "model/records/TouchMicTemplateIconPanel.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "object" element of a icon panel with its "icons": the object's rows, then its own.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateIconPanelXmlSerializer, ::Model::MicTemplates::TouchMicTemplateIconPanel);
