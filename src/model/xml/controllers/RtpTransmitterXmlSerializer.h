#pragma once
#include "model/records/RtpTransmitter.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "RTPtx" element of a controller.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, RtpTransmitterXmlSerializer, ::Model::RtpTransmitter);
