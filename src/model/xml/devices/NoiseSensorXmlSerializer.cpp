#include "model/xml/devices/NoiseSensorXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

using namespace Model::Serialization::Devices; // the helpers the rows name
MORV_XML_ELEMENT(::Model::NoiseSensor,
    "Sensor",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("Description", &Record::Description, {.read = XmlRead::WhenRead}),
    attribute("ZoneID", &Record::SensorZoneID));
