#pragma once
#include "model/records/Transmitter.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Transmitter" element of a CobraNet bundle.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, CobranetTransmitterXmlSerializer, ::Model::Transmitter);
