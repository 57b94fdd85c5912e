#pragma once
#include "model/records/ExternalM920Zone.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "ExtM920Zone" element of a remote controller of the older series.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, ExternalM920ZoneXmlSerializer, ::Model::ExternalM920Zone);
