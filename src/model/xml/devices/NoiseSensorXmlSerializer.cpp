#include "model/xml/devices/NoiseSensorXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::NoiseSensor> {
    static const auto& table() { return Devices::sensorRows(); }
};
template class XmlElementSerializer<::Model::NoiseSensor>;

} // namespace Model::Serialization
