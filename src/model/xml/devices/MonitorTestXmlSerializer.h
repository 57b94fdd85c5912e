#pragma once
#include "model/records/MonitorTest.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "montest" document of one device.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, MonitorTestXmlSerializer, ::Model::Devices::MonitorTest);
