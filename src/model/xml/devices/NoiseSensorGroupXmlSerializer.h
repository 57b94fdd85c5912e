#pragma once
#include "model/records/NoiseSensorGroup.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "SensorGroup" element of an amplifier frame: at most eight sensors, by number.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, NoiseSensorGroupXmlSerializer, ::Model::NoiseSensorGroup);
