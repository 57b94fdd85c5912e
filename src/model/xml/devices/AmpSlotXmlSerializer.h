#pragma once
#include "model/records/AmpSlot.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "AmpSlot" element of an amplifier frame.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, AmpSlotXmlSerializer, ::Model::AmpSlot);
