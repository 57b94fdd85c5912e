#pragma once
#include "model/records/RemoteZoneGroup.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "RemoteZG" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, RemoteZoneGroupXmlSerializer, ::Model::RemoteZoneGroup);
