#include "model/xml/devices/NoiseSensorXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::NoiseSensor,
    "Sensor",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("Description", &Record::Description, {.read = XmlRead::WhenRead}),
    attribute("ZoneID", &Record::SensorZoneID));
