#include "model/xml/devices/MonitorTestXmlSerializer.h"

#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlWrappedItemRows.h"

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

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
MORV_XML_ELEMENT_READ(::Model::Devices::MonitorTest, XmlElementChecks::Unwrapped("montest"),
    "montest",
    reader(nullptr, readDeviceID),
    attribute("deviceid", &Record::DeviceID, {.read = XmlRead::Never}),
    attribute("devid", &Record::DeviceID, {.read = XmlRead::Never}),
    attribute("ipaddress", &Record::IpAddress),
    attribute("macaddress", &Record::MacAddress),
    attribute("devhandle", &Record::DeviceHandle),
    attribute("external_points", &Record::HasExternalMonitorPoints),
    wrappedItems<"points", "point", &Record::ExternalBrantisPoints, ExternalMonitorPointXmlSerializer, nullptr,
                 XmlWrappedItems::WhenAnyItem>(),
    list<MonitorTestRunXmlSerializer>("test", &Record::TestRuns));
