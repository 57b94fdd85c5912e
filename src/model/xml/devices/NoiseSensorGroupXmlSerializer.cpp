#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"

#include "model/xml/devices/NoiseSensorXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

#include <algorithm>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {
// A group has eight sensor inputs; further "Sensor" children are ignored.
constexpr qsizetype SensorsPerGroup = 8;
} // namespace

pugi::xml_node NoiseSensorGroupXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& group = model();
    pugi::xml_node element = parent.append_child("SensorGroup");
    A::SetNumber(element, "ID", group.ID);
    A::SetOptional(element, "DeviceID", group.OwnerDeviceID);
    if (group.Sensors)
        for (const auto& sensor : *group.Sensors)
            NoiseSensorXmlSerializer(sensor).AppendXml(element);
    return element;
}

void NoiseSensorGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (!element.attribute("ID"))
        return;
    auto& group = model();
    group.ID = X::ReadInt(element, "ID").value_or(0);
    group.OwnerDeviceID = X::ReadInt(element, "DeviceID");

    struct Numbered {
        qint32 number;
        pugi::xml_node element;
    };
    QList<Numbered> children;
    for (const pugi::xml_node child : element.children("Sensor"))
        children.append({X::ReadInt(child, "ID").value_or(0), child});
    std::stable_sort(children.begin(), children.end(),
                     [](const Numbered& a, const Numbered& b) { return a.number < b.number; });

    QList<::Model::NoiseSensor> sensors;
    for (qsizetype i = 0; i < std::min(children.size(), SensorsPerGroup); ++i) {
        NoiseSensorXmlSerializer reader;
        reader.LoadXml(children[i].element);
        sensors.append(std::move(reader.model()));
    }
    if (!sensors.isEmpty())
        group.Sensors = std::move(sensors);
}

} // namespace Model::Serialization::Devices
