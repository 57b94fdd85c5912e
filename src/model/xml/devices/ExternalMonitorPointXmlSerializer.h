#pragma once
#include "model/records/ExternalMonitorPoint.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "point" element of an external monitor point.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, ExternalMonitorPointXmlSerializer, ::Model::Devices::ExternalMonitorPoint);
