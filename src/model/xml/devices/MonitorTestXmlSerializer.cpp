#include "model/xml/devices/MonitorTestXmlSerializer.h"

#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::Devices {

using X = XmlValues;

namespace {

using ::Model::Devices::MonitorTest;

// "deviceid", or the older "devid" where it is missing or no number.
void readDeviceID(XmlRowReader& reader, MonitorTest& test)
{
    if (const auto id = X::ReadInt(reader.element(), "deviceid"))
        test.DeviceID = *id;
    else if (const auto devid = X::ReadInt(reader.element(), "devid"))
        test.DeviceID = *devid;
}

void writePoints(pugi::xml_node element, const MonitorTest& test, bool)
{
    if (!test.ExternalBrantisPoints)
        return;
    pugi::xml_node points = element.append_child("points");
    for (const auto& point : *test.ExternalBrantisPoints)
        ExternalMonitorPointXmlSerializer(point).AppendXml(points);
}

void readPoints(XmlRowReader& reader, MonitorTest& test)
{
    const pugi::xml_node pointsElement = reader.first("points");
    if (!pointsElement)
        return;
    QList<::Model::Devices::ExternalMonitorPoint> points;
    for (const pugi::xml_node pointElement : pointsElement.children("point")) {
        ExternalMonitorPointXmlSerializer pointReader;
        pointReader.LoadXml(pointElement);
        points.append(std::move(pointReader.model()));
    }
    if (!points.isEmpty())
        test.ExternalBrantisPoints = std::move(points);
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

namespace {

constexpr XmlRead Never = XmlRead::Never;

} // namespace

} // namespace Model::Serialization

using namespace Model::Serialization::Devices; // the helpers the rows name
MORV_XML_ELEMENT_READ(::Model::Devices::MonitorTest, XmlElementChecks::Unwrapped("montest"),
    "montest",
    reader(nullptr, readDeviceID),
    attribute("deviceid", &Record::DeviceID, {.read = Never}),
    attribute("devid", &Record::DeviceID, {.read = Never}),
    attribute("ipaddress", &Record::IpAddress),
    attribute("macaddress", &Record::MacAddress),
    attribute("devhandle", &Record::DeviceHandle),
    attribute("external_points", &Record::HasExternalMonitorPoints),
    hook("points", writePoints, readPoints),
    list<MonitorTestRunXmlSerializer>("test", &Record::TestRuns));
