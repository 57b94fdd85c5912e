#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"

#include "model/xml/devices/NoiseSensorXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlKeyOrderedRows.h"

namespace Model::Serialization {

namespace {

// A group without an "ID" is not read at all.
pugi::xml_node readableNoiseSensorGroup(pugi::xml_node element)
{
    return element.attribute("ID") ? element : pugi::xml_node();
}

} // namespace

} // namespace Model::Serialization

using Model::Serialization::Devices::NoiseSensorXmlSerializer;
// A group has eight sensor inputs: the first eight in the order of their "ID" are read, further
// "Sensor" children are ignored.
MORV_XML_ELEMENT_READ(::Model::NoiseSensorGroup, readableNoiseSensorGroup,
    "SensorGroup",
    attribute("ID", &Record::ID),
    attribute("DeviceID", &Record::OwnerDeviceID),
    numberOrderedList<"Sensor", "ID", &Record::Sensors, NoiseSensorXmlSerializer, 8>());
