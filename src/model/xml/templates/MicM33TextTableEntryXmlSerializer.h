#pragma once
#include "model/records/MicM33TextTableEntry.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "text_entry" element: one LCD text.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::MicTemplates, MicM33TextTableEntryXmlSerializer, ::Model::MicTemplates::MicM33TextTableEntry);
