#pragma once
#include "model/records/DanteTransmitter.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Transmitter" element of a Dante module.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, DanteTransmitterXmlSerializer, ::Model::Devices::DanteTransmitter);
