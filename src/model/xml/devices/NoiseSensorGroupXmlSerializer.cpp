#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"

#include "model/xml/devices/NoiseSensorXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <algorithm>

namespace Model::Serialization::Devices {

namespace {

using ::Model::NoiseSensorGroup;

// A group has eight sensor inputs; further "Sensor" children are ignored.
constexpr qsizetype SensorsPerGroup = 8;

void writeSensors(pugi::xml_node element, const NoiseSensorGroup& group, bool)
{
    if (group.Sensors)
        for (const auto& sensor : *group.Sensors)
            NoiseSensorXmlSerializer(sensor).AppendXml(element);
}

// The first eight in the order of their "ID" (0 when it is no number).
void readSensors(XmlRowReader& reader, NoiseSensorGroup& group)
{
    struct Numbered {
        qint32 number;
        pugi::xml_node element;
    };
    QList<Numbered> children;
    reader.each("Sensor", [&children](pugi::xml_node child) {
        children.append({XmlValues::ReadInt(child, "ID").value_or(0), child});
    });
    std::stable_sort(children.begin(), children.end(), [](const Numbered& a, const Numbered& b) { return a.number < b.number; });

    QList<::Model::NoiseSensor> sensors;
    for (qsizetype i = 0; i < std::min(children.size(), SensorsPerGroup); ++i) {
        NoiseSensorXmlSerializer reader;
        reader.LoadXml(children[i].element);
        sensors.append(std::move(reader.model()));
    }
    if (!sensors.isEmpty())
        group.Sensors = std::move(sensors);
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

namespace {

// A group without an "ID" is not read at all.
pugi::xml_node readableNoiseSensorGroup(pugi::xml_node element)
{
    return element.attribute("ID") ? element : pugi::xml_node();
}

} // namespace

} // namespace Model::Serialization

using namespace Model::Serialization::Devices; // the helpers the rows name
MORV_XML_ELEMENT_READ(::Model::NoiseSensorGroup, readableNoiseSensorGroup,
    "SensorGroup",
    attribute("ID", &Record::ID),
    attribute("DeviceID", &Record::OwnerDeviceID),
    hook("Sensor", writeSensors, readSensors));
