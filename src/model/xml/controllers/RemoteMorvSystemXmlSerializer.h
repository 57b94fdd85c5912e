#pragma once
#include "model/records/RemoteMorvSystem.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "system" element of the stand-by document; attributes only.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, RemoteMorvSystemXmlSerializer, ::Model::RemoteMorvSystem);
