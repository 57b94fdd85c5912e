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

const auto& monitorTestRows()
{
    using namespace XmlRows;
    constexpr XmlRead Never = XmlRead::Never;
    static const auto table = XmlRowTable<MonitorTest>::Of(
        "montest",
        reader(nullptr, readDeviceID),
        attribute("deviceid", &MonitorTest::DeviceID, {.read = Never}),
        attribute("devid", &MonitorTest::DeviceID, {.read = Never}),
        attribute("ipaddress", &MonitorTest::IpAddress),
        attribute("macaddress", &MonitorTest::MacAddress),
        attribute("devhandle", &MonitorTest::DeviceHandle),
        attribute("external_points", &MonitorTest::HasExternalMonitorPoints),
        hook("points", writePoints, readPoints),
        list<MonitorTestRunXmlSerializer>("test", &MonitorTest::TestRuns));
    return table;
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Devices::MonitorTest> {
    static const auto& table() { return Devices::monitorTestRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::unwrapped(element, "montest"); }
};
template class XmlElementSerializer<::Model::Devices::MonitorTest>;

} // namespace Model::Serialization
