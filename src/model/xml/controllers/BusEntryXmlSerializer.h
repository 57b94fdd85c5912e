#pragma once
#include "model/records/AudioBusEntry.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "BusEntry" element of a controller.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, BusEntryXmlSerializer, ::Model::AudioBusEntry);
