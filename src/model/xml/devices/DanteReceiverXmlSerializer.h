#pragma once
#include "model/records/DanteReceiver.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Receiver" element of a Dante module.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, DanteReceiverXmlSerializer, ::Model::Devices::DanteReceiver);
