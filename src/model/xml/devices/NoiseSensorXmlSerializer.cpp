#include "model/xml/devices/NoiseSensorXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::NoiseSensor;

const auto& sensorRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<NoiseSensor>::Of(
        "Sensor",
        attribute("ID", &NoiseSensor::ID, {.read = XmlRead::WhenRead}),
        attribute("Description", &NoiseSensor::Description, {.read = XmlRead::WhenRead}),
        attribute("ZoneID", &NoiseSensor::SensorZoneID));
    return table;
}

} // namespace

pugi::xml_node NoiseSensorXmlSerializer::AppendXml(pugi::xml_node parent) const { return sensorRows().Append(parent, model()); }

void NoiseSensorXmlSerializer::LoadXml(pugi::xml_node element) { sensorRows().Read(element, model()); }

} // namespace Model::Serialization::Devices
