#pragma once
#include "model/records/MorvController.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "system" element of a controller, in the local form for this system's own controller and
// the remote form otherwise.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, MorvSystemXmlSerializer, ::Model::MorvController);
