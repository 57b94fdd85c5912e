/*
 * Maps a transmitter to the three attributes of `RTPtx`. Reading refuses an element of another
 * name, and a blank `AudioIP` is left out when writing.
 */
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT_READ(::Model::RtpTransmitter, XmlElementChecks::Named("RTPtx", "Incorrect node name"),
    "RTPtx",
    attribute("ID", &Record::ID),
    attribute("AudioIP", &Record::AudioIP, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("AudioPort", &Record::AudioPort, {.read = XmlRead::WhenRead}));
