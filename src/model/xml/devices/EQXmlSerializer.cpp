#include "model/xml/devices/EQXmlSerializer.h"

#include "model/xml/devices/EQAttributes.h"

MORV_XML_PRINTED_ELEMENT_OF_READ(::Model::EQ, Model::Serialization::Devices::EQAttributes::Rows<::Model::EQ>(),
                                 Model::Serialization::XmlElementChecks::Unwrapped("EQ"));
