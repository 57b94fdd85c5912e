#pragma once
#include "model/records/ZoneGroup.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "zonegroup" element with its "RemoteZG" children.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, ZoneGroupXmlSerializer, ::Model::ZoneGroup);
