#pragma once
#include "model/records/TouchMicTemplateFasWidget.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "object" element of a flight-information widget: the object's rows, then its own.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateFasWidgetXmlSerializer, ::Model::MicTemplates::TouchMicTemplateFasWidget);
