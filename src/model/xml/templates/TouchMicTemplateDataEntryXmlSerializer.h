#pragma once
#include "model/records/TouchMicTemplateDataEntry.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "object" element of a data-entry field: the object's rows, then its own.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, TouchMicTemplateDataEntryXmlSerializer, ::Model::MicTemplates::TouchMicTemplateDataEntry);
