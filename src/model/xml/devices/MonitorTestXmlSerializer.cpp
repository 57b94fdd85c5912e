#include "model/xml/devices/MonitorTestXmlSerializer.h"

#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlFirstOfRows.h"
#include "model/xml/common/XmlWrappedItemRows.h"

using namespace Model::Serialization::Devices; // the serializers the rows name
// "deviceid", or the older "devid" where it is missing or no number.
MORV_XML_ELEMENT_READ(::Model::Devices::MonitorTest, XmlElementChecks::Unwrapped("montest"),
    "montest",
    firstNumberOf<&Record::DeviceID, "deviceid", "devid">(),
    attribute("deviceid", &Record::DeviceID, {.read = XmlRead::Never}),
    attribute("devid", &Record::DeviceID, {.read = XmlRead::Never}),
    attribute("ipaddress", &Record::IpAddress),
    attribute("macaddress", &Record::MacAddress),
    attribute("devhandle", &Record::DeviceHandle),
    attribute("external_points", &Record::HasExternalMonitorPoints),
    wrappedItems<"points", "point", &Record::ExternalBrantisPoints, ExternalMonitorPointXmlSerializer, nullptr,
                 XmlWrappedItems::WhenAnyItem>(),
    list<MonitorTestRunXmlSerializer>("test", &Record::TestRuns));
