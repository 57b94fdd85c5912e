#pragma once
#include "model/records/SipExtension.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "sip_extension" element; every value is an attribute.
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, SipExtensionXmlSerializer, ::Model::SipExtension);
