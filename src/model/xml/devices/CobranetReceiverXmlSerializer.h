#pragma once
#include "model/records/Receiver.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Receiver" element of a CobraNet bundle.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, CobranetReceiverXmlSerializer, ::Model::Receiver);
