#include "model/xml/devices/DanteReceiverXmlSerializer.h"

#include "model/xml/common/XmlNumberedCheck.h"

// A Dante module's receive channel. The transmit channel (DanteTransmitterXmlSerializer) has the
// same shape; only the element name and the message for an element of another name differ.
MORV_XML_ELEMENT_READ(::Model::Devices::DanteReceiver,
    XmlElementChecks::NamedWithNumber("Receiver", "Incorrect node name", "Number", "Must provide Number attribute"),
    "Receiver",
    attribute("Number", &Record::Number),
    attribute("Name", &Record::Name));
