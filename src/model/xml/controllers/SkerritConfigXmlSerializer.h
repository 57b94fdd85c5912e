#pragma once
#include "model/records/SkerritConfig.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The stand-by document "Skerrit" with its "systems".
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, SkerritConfigXmlSerializer, ::Model::SkerritConfig);
