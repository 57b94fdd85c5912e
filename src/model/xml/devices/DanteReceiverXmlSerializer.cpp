#include "model/xml/devices/DanteReceiverXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

using Model::Serialization::Devices::DanteChannelAttributes;

MORV_XML_ELEMENT_OF_READ(::Model::Devices::DanteReceiver, DanteChannelAttributes::Rows<::Model::Devices::DanteReceiver>("Receiver"),
                         DanteChannelAttributes::Checked("Receiver", "Incorrect node name"));
