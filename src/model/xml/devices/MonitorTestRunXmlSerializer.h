#pragma once
#include "model/records/MonitorTestRun.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "test" element of one run, its measurements grouped in one "point" per zone.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, MonitorTestRunXmlSerializer, ::Model::Devices::MonitorTestRun);
