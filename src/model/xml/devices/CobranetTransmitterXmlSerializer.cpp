/*
 * Registers the transmitter record with the rows it shares with receivers, under the name
 * `Transmitter`.
 */
#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

MORV_XML_ELEMENT_OF(::Model::Transmitter, Model::Serialization::Devices::CobranetBundleAttributes::Rows<::Model::Transmitter>("Transmitter"));
