#include "model/xml/devices/DanteTransmitterXmlSerializer.h"

#include "model/xml/common/XmlNumberedCheck.h"

// A Dante module's transmit channel. The receive channel (DanteReceiverXmlSerializer) has the
// same shape; only the element name and the message for an element of another name differ.
MORV_XML_ELEMENT_READ(::Model::Devices::DanteTransmitter,
    XmlElementChecks::NamedWithNumber("Transmitter", "Invalid node type", "Number", "Must provide Number attribute"),
    "Transmitter",
    attribute("Number", &Record::Number),
    attribute("Name", &Record::Name));
