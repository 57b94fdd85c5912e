#pragma once
#include "model/records/AlertImageCategory.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "alertimagecategory" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, AlertImageCategoryXmlSerializer, ::Model::AlertImageCategory);
