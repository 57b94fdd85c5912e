#pragma once
#include "model/records/SubUnit.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "DanteModule" element: a sub-unit's network settings and its channels.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, DanteModuleXmlSerializer, ::Model::Devices::SubUnit);
