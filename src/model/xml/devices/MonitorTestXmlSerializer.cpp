#include "model/xml/devices/MonitorTestXmlSerializer.h"

#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node MonitorTestXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& test = model();
    pugi::xml_node element = parent.append_child("montest");
    A::SetNumber(element, "deviceid", test.DeviceID);
    A::SetNumber(element, "devid", test.DeviceID);
    A::SetText(element, "ipaddress", test.IpAddress);
    A::SetText(element, "macaddress", test.MacAddress);
    A::SetOptional(element, "devhandle", test.DeviceHandle);
    if (test.HasExternalMonitorPoints)
        A::SetBool(element, "external_points", *test.HasExternalMonitorPoints);
    if (test.ExternalBrantisPoints) {
        pugi::xml_node points = element.append_child("points");
        for (const auto& point : *test.ExternalBrantisPoints)
            ExternalMonitorPointXmlSerializer(point).AppendXml(points);
    }
    if (test.TestRuns)
        for (const auto& run : *test.TestRuns)
            MonitorTestRunXmlSerializer(run).AppendXml(element);
    return element;
}

void MonitorTestXmlSerializer::LoadXml(pugi::xml_node given)
{
    // Like the other per-device documents it may come inside a "response" wrapper; read as the
    // document itself, the wrapper would lose every run.
    pugi::xml_node element = given;
    if (element && std::strcmp(element.name(), "response") == 0)
        element = element.child("montest");
    if (!element)
        return;
    auto& test = model();
    if (const auto id = X::ReadInt(element, "deviceid"))
        test.DeviceID = *id;
    else if (const auto devid = X::ReadInt(element, "devid"))
        test.DeviceID = *devid;
    test.IpAddress = X::ReadAttributeValue(element, "ipaddress");
    test.MacAddress = X::ReadAttributeValue(element, "macaddress");
    test.DeviceHandle = X::ReadInt(element, "devhandle");

    QList<::Model::Devices::MonitorTestRun> runs;
    for (const pugi::xml_node runElement : element.children("test")) {
        MonitorTestRunXmlSerializer reader;
        reader.LoadXml(runElement);
        runs.append(std::move(reader.model()));
    }
    if (!runs.isEmpty())
        test.TestRuns = std::move(runs);

    test.HasExternalMonitorPoints = X::ReadBool(element, "external_points");
    if (const pugi::xml_node pointsElement = element.child("points")) {
        QList<::Model::Devices::ExternalMonitorPoint> points;
        for (const pugi::xml_node pointElement : pointsElement.children("point")) {
            ExternalMonitorPointXmlSerializer reader;
            reader.LoadXml(pointElement);
            points.append(std::move(reader.model()));
        }
        if (!points.isEmpty())
            test.ExternalBrantisPoints = std::move(points);
    }
}

} // namespace Model::Serialization::Devices
