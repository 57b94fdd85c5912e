#pragma once
#include "model/records/MorvAction.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "action" element of one configured action.
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, MorvActionXmlSerializer, ::Model::MorvAction);
