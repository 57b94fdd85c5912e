/*
 * Maps a zone's ambient settings to an `Ambient` element, mostly one attribute per field. The
 * noise sensors take more: their group, handle and address are written only when sensors are
 * chosen, the sensor IDs become child elements, and a hook packs the lists of device IPs and
 * device IDs into one text element each. The hook's writer and reader mirror each other and must
 * keep the same separator.
 */
#include "model/xml/devices/AmbientXmlSerializer.h"

#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlValues;

namespace {

using ::Model::Devices::Ambient;

// The pieces "a" and "b" give "a,b"; a single piece gives itself, and an empty list gives an empty
// text. Nothing is escaped, so a piece must not hold a comma of its own.
QString joined(const QList<QString>& texts)
{
    QString text;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The comma goes before each piece but the first, so none trails at the end to be read
        // back as an extra piece.
        if (i > 0)
            text += u',';
        text += texts[i];
    }
    return text;
}

// The sensor device's group, handle and address only mean something with sensors chosen; the
// sensors follow as elements of their own.
bool hasSensors(const Ambient& ambient) { return ambient.NoiseSensorIDs && !ambient.NoiseSensorIDs->isEmpty(); }

// The two lists as one text each, joined by ","; an empty text is an empty list, as it was
// written, where splitting it would invent one piece.
void writeSensorDevices(pugi::xml_node element, const Ambient& ambient, bool)
{
    // Tests that the list is present, not that it has items: an empty list still writes its
    // element, which is how the reader tells it from an absent one.
    if (ambient.NoiseSensorIPs)
        X::SetText(element.append_child("NoiseSensorDeviceIPs"), joined(*ambient.NoiseSensorIPs));
    if (ambient.NoiseSensorDeviceIDs)
        X::SetText(element.append_child("NoiseSensorDeviceIDs"), X::JoinIds(*ambient.NoiseSensorDeviceIDs));
}

void readSensorDevices(XmlRowReader& reader, Ambient& ambient)
{
    // Without the element the record's list stays as it is; with an empty one it becomes an empty
    // list.
    if (const pugi::xml_node ips = reader.first("NoiseSensorDeviceIPs")) {
        QList<QString> addresses;
        const QString text = QString::fromUtf8(ips.text().get());
        if (!text.isEmpty())
            for (QStringView piece : X::SplitList(text))
                addresses.append(piece.toString());
        ambient.NoiseSensorIPs = std::move(addresses);
    }
    if (const pugi::xml_node ids = reader.first("NoiseSensorDeviceIDs")) {
        QList<qint32> devices;
        const QString text = QString::fromUtf8(ids.text().get());
        // A piece that is no number is kept as 0 and not dropped, so the later ones hold their
        // positions: "5,x,7" reads as 5, 0, 7.
        if (!text.isEmpty())
            for (QStringView piece : X::SplitList(text))
                devices.append(X::ParseInt(piece).value_or(0));
        ambient.NoiseSensorDeviceIDs = std::move(devices);
    }
}

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
// Group, handle and address have two rows each. The first writes under `hasSensors` and does not
// read; the second, after the sensor IDs, reads and does not write. Reading thus takes the values
// even when no sensors are listed, while the next write leaves them out.
MORV_XML_ELEMENT_READ(::Model::Devices::Ambient, XmlElementChecks::Unwrapped("Ambient"),
    "Ambient",
    attribute("devid", &Record::ParentDeviceID),
    attribute("macaddress", &Record::MacAddress, {.write = WhenNotBlank, .read = WhenRead}),
    attribute("ipaddress", &Record::IpAddress, {.write = WhenNotBlank, .read = WhenRead}),
    attribute("devhandle", &Record::DeviceHandle),
    attribute("zoneid", &Record::ParentZoneID),
    attribute("zonenumber", &Record::ParentZoneNumber, {.read = WhenRead}),
    attribute("ScalingConstant", &Record::ScalingConstant),
    attribute("CalibrationConstant", &Record::CalibrationConstant),
    attribute("Attack", &Record::AttackSeconds),
    attribute("Release", &Record::ReleaseSeconds),
    attribute("Threshold", &Record::SensorThreshold),
    attribute("Mode", &Record::Mode, {.read = WhenRead}),
    attribute("LimitGainRange", &Record::LimitGainRange),
    attribute("SlaveDeviceID", &Record::SlaveDeviceID),
    attribute("SlaveZoneID", &Record::SlaveZoneID),
    attribute("NoiseSensorDeviceID", &Record::NoiseSensorDeviceID),
    when(hasSensors, attribute("NoiseGroupNumber", &Record::NoiseSensorGroupNumber, {.read = XmlRead::Never})),
    when(hasSensors, attribute("NoiseSensorDeviceHandle", &Record::NoiseSensorDeviceHandle, {.read = XmlRead::Never})),
    when(hasSensors, attribute("NoiseSensorIPAddress", &Record::NoiseSensorIpAddress, {.write = WhenNotBlank, .read = XmlRead::Never})),
    childValues<"NoiseSensor", "ID", &Record::NoiseSensorIDs>(),
    attribute("NoiseGroupNumber", &Record::NoiseSensorGroupNumber, {.write = XmlWrite::Never}),
    attribute("NoiseSensorDeviceHandle", &Record::NoiseSensorDeviceHandle, {.write = XmlWrite::Never}),
    attribute("NoiseSensorIPAddress", &Record::NoiseSensorIpAddress, {.write = XmlWrite::Never, .read = WhenRead}),
    hook("NoiseSensorDeviceIPs", writeSensorDevices, readSensorDevices, {"NoiseSensorDeviceIDs"}));
