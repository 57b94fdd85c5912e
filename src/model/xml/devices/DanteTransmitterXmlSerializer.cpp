#include "model/xml/devices/DanteTransmitterXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

using Model::Serialization::Devices::DanteChannelAttributes;

MORV_XML_ELEMENT_OF_READ(::Model::Devices::DanteTransmitter, DanteChannelAttributes::Rows<::Model::Devices::DanteTransmitter>("Transmitter"),
                         DanteChannelAttributes::Checked("Transmitter", "Invalid node type"));
