/*
 * Registers the receiver record with the rows it shares with transmitters, under the name
 * `Receiver`.
 */
#include "model/xml/devices/CobranetReceiverXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

MORV_XML_ELEMENT_OF(::Model::Receiver, Model::Serialization::Devices::CobranetBundleAttributes::Rows<::Model::Receiver>("Receiver"));
