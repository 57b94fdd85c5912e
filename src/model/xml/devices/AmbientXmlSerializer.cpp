#include "model/xml/devices/AmbientXmlSerializer.h"

#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

QString joined(const QList<QString>& texts)
{
    QString text;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            text += u',';
        text += texts[i];
    }
    return text;
}

} // namespace

pugi::xml_node AmbientXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& ambient = model();
    pugi::xml_node element = parent.append_child("Ambient");
    A::SetNumber(element, "devid", ambient.ParentDeviceID);
    A::SetTextUnlessBlank(element, "macaddress", ambient.MacAddress);
    A::SetTextUnlessBlank(element, "ipaddress", ambient.IpAddress);
    A::SetOptional(element, "devhandle", ambient.DeviceHandle);
    A::SetNumber(element, "zoneid", ambient.ParentZoneID);
    A::SetNumber(element, "zonenumber", ambient.ParentZoneNumber);
    if (ambient.ScalingConstant)
        A::SetReal(element, "ScalingConstant", *ambient.ScalingConstant);
    A::SetOptional(element, "CalibrationConstant", ambient.CalibrationConstant);
    A::SetOptional(element, "Attack", ambient.AttackSeconds);
    A::SetOptional(element, "Release", ambient.ReleaseSeconds);
    A::SetOptional(element, "Threshold", ambient.SensorThreshold);
    A::SetName(element, "Mode", ambient.Mode);
    A::SetOptional(element, "LimitGainRange", ambient.LimitGainRange);
    A::SetOptional(element, "SlaveDeviceID", ambient.SlaveDeviceID);
    A::SetOptional(element, "SlaveZoneID", ambient.SlaveZoneID);
    A::SetOptional(element, "NoiseSensorDeviceID", ambient.NoiseSensorDeviceID);
    // The sensor device's group, handle and address only mean something with sensors chosen.
    if (ambient.NoiseSensorIDs && !ambient.NoiseSensorIDs->isEmpty()) {
        A::SetOptional(element, "NoiseGroupNumber", ambient.NoiseSensorGroupNumber);
        A::SetOptional(element, "NoiseSensorDeviceHandle", ambient.NoiseSensorDeviceHandle);
        A::SetTextUnlessBlank(element, "NoiseSensorIPAddress", ambient.NoiseSensorIpAddress);
        for (qint32 id : *ambient.NoiseSensorIDs)
            A::SetNumber(element.append_child("NoiseSensor"), "ID", id);
    }
    if (ambient.NoiseSensorIPs)
        X::SetText(element.append_child("NoiseSensorDeviceIPs"), joined(*ambient.NoiseSensorIPs));
    if (ambient.NoiseSensorDeviceIDs)
        X::SetText(element.append_child("NoiseSensorDeviceIDs"), X::JoinIds(*ambient.NoiseSensorDeviceIDs));
    return element;
}

void AmbientXmlSerializer::LoadXml(pugi::xml_node given)
{
    pugi::xml_node element = given;
    if (element && std::strcmp(element.name(), "response") == 0)
        element = element.child("Ambient");
    if (!element)
        return;
    auto& ambient = model();
    XmlAttributeCursor attributes(element); // in the order they are written
    ambient.ParentDeviceID = attributes.Int("devid").value_or(0);
    if (auto mac = attributes.Text("macaddress"))
        ambient.MacAddress = std::move(mac);
    if (auto address = attributes.Text("ipaddress"))
        ambient.IpAddress = std::move(address);
    ambient.DeviceHandle = attributes.Int("devhandle");
    ambient.ParentZoneID = attributes.Int("zoneid").value_or(0);
    if (const auto number = attributes.Int("zonenumber"))
        ambient.ParentZoneNumber = *number;
    ambient.ScalingConstant = attributes.Double("ScalingConstant");
    ambient.CalibrationConstant = attributes.Int("CalibrationConstant");
    ambient.AttackSeconds = attributes.Int("Attack");
    ambient.ReleaseSeconds = attributes.Int("Release");
    ambient.SensorThreshold = attributes.Int("Threshold");
    if (const pugi::xml_attribute text = attributes.Find("Mode"))
        if (const auto mode = Types::enumParseUtf8<Types::AmbientMode>(text.value()))
            ambient.Mode = *mode;
    ambient.LimitGainRange = attributes.Int("LimitGainRange");
    ambient.SlaveDeviceID = attributes.Int("SlaveDeviceID");
    ambient.SlaveZoneID = attributes.Int("SlaveZoneID");
    ambient.NoiseSensorDeviceID = attributes.Int("NoiseSensorDeviceID");
    ambient.NoiseSensorGroupNumber = attributes.Int("NoiseGroupNumber");
    ambient.NoiseSensorDeviceHandle = attributes.Int("NoiseSensorDeviceHandle");
    if (auto address = attributes.Text("NoiseSensorIPAddress"))
        ambient.NoiseSensorIpAddress = std::move(address);

    QList<qint32> sensors;
    for (const pugi::xml_node sensor : element.children("NoiseSensor"))
        if (const auto id = X::ReadInt(sensor, "ID"))
            sensors.append(*id);
    if (!sensors.isEmpty())
        ambient.NoiseSensorIDs = std::move(sensors);

    // An empty text is an empty list, as it was written; splitting it would invent one piece.
    if (const pugi::xml_node ips = element.child("NoiseSensorDeviceIPs")) {
        QList<QString> addresses;
        const QString text = QString::fromUtf8(ips.text().get());
        if (!text.isEmpty())
            for (QStringView piece : X::SplitList(text))
                addresses.append(piece.toString());
        ambient.NoiseSensorIPs = std::move(addresses);
    }
    if (const pugi::xml_node ids = element.child("NoiseSensorDeviceIDs")) {
        QList<qint32> devices;
        const QString text = QString::fromUtf8(ids.text().get());
        if (!text.isEmpty())
            for (QStringView piece : X::SplitList(text))
                devices.append(X::ParseInt(piece).value_or(0));
        ambient.NoiseSensorDeviceIDs = std::move(devices);
    }
}

} // namespace Model::Serialization::Devices
