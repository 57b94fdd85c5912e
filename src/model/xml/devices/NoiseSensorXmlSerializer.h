#pragma once
#include "model/records/NoiseSensor.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Sensor" element of a noise-sensor group.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, NoiseSensorXmlSerializer, ::Model::NoiseSensor);
