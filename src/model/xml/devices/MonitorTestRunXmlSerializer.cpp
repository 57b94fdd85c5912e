#include "model/xml/devices/MonitorTestRunXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlNumberedCheck.h"

#include <map>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlValues;
using ::Model::Devices::MonitorTestMeasurement;

namespace {

XmlReadError badValue(const char* attribute, const char* element, QStringView text, const char* what)
{
    return XmlReadError(QStringLiteral("attribute `%1` of `%2` in a monitor test run: '%3' is not %4")
                            .arg(QLatin1StringView(attribute), QString::fromUtf8(element), text.toString(),
                                 QLatin1StringView(what)));
}

template <class Parse>
auto readStrict(pugi::xml_node element, const char* attribute, Parse parse, const char* what)
    -> decltype(parse(QStringView()))
{
    const auto text = X::ReadAttributeValue(element, attribute);
    if (!text)
        return std::nullopt;
    const auto value = parse(*text);
    if (!value)
        throw badValue(attribute, element.name(), *text, what);
    return value;
}

std::optional<bool> strictBool(pugi::xml_node element, const char* attribute)
{
    return readStrict(element, attribute, A::ParseStrictBool, "a boolean");
}

// A time of day written as a span; a full date and time reads as its time of day.
struct TimeOfDay : XmlForms::TimeSpanText {
    static std::optional<TimeSpan> read(const char* utf8)
    {
        const QString text = QString::fromUtf8(utf8);
        if (const auto span = X::ParseTimeSpan(text))
            return span;
        if (const auto when = X::ParseDateTime(text))
            return when->timeOfDay();
        return std::nullopt;
    }
};

// The measurements grouped by zone, one "point" per zone holding an element per measurement named
// after its point; a zone's point is a line driver, or enabled, when any of its measurements is.
// A point name that is no element name fails the write.
void writeMeasurements(pugi::xml_node element, const ::Model::Devices::MonitorTestRun& run, bool)
{
    if (!run.Measurements)
        return;
    for (const auto& measurement : *run.Measurements)
        if (!measurement.PointName || !A::IsXmlName(*measurement.PointName))
            throw ArgumentError(QStringLiteral("the point name '%1' of zone %2 is not an element name")
                                    .arg(measurement.PointName.value_or(QString()))
                                    .arg(measurement.ZoneId),
                                QStringLiteral("PointName"));
    std::map<qint32, QList<const MonitorTestMeasurement*>> byZone;
    for (const auto& measurement : *run.Measurements)
        byZone[measurement.ZoneId].append(&measurement);
    for (const auto& [zone, measurements] : byZone) {
        bool lineDriver = false;
        bool enabled = false;
        for (const MonitorTestMeasurement* measurement : measurements) {
            lineDriver = lineDriver || measurement->IsLineDriver;
            enabled = enabled || measurement->IsEnabled;
        }
        pugi::xml_node point = element.append_child("point");
        A::SetNumber(point, "zone", zone);
        A::SetSchemaBool(point, "linedriver", lineDriver);
        A::SetSchemaBool(point, "enabled", enabled);
        for (const MonitorTestMeasurement* measurement : measurements) {
            pugi::xml_node child = point.append_child(measurement->PointName->toUtf8().constData());
            A::SetSchemaBool(child, "enabled", measurement->IsEnabled);
            A::SetSchemaBool(child, "linedriver", measurement->IsLineDriver);
            if (measurement->SetValue)
                A::SetSchemaReal(child, "set", *measurement->SetValue);
            if (measurement->TestValue)
                A::SetSchemaReal(child, "test", *measurement->TestValue);
            A::SetOptional(child, "point_id", measurement->PointId);
        }
    }
}

// Points without a zone number are skipped; a measurement's "enabled" falls back to its point's.
void readMeasurements(XmlRowReader& reader, ::Model::Devices::MonitorTestRun& run)
{
    QList<MonitorTestMeasurement> measurements;
    for (const pugi::xml_node point : reader.element().children("point")) {
        const auto zone = readStrict(point, "zone", X::ParseInt, "an integer");
        if (!zone)
            continue;
        for (const pugi::xml_node child : point.children()) {
            if (child.type() != pugi::node_element)
                continue;
            MonitorTestMeasurement measurement;
            measurement.PointName = QString::fromUtf8(child.name());
            measurement.ZoneId = *zone;
            measurement.IsLineDriver = strictBool(child, "linedriver").value_or(false);
            const auto enabled = child.attribute("enabled") ? strictBool(child, "enabled") : strictBool(point, "enabled");
            measurement.IsEnabled = enabled.value_or(true);
            measurement.PointId = readStrict(child, "point_id", X::ParseInt, "an integer");
            measurement.SetValue = readStrict(child, "set", A::ParseSchemaReal, "a real number");
            measurement.TestValue = readStrict(child, "test", A::ParseSchemaReal, "a real number");
            measurements.append(std::move(measurement));
        }
    }
    run.Measurements = std::move(measurements);
}

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
// A run without a name is written without "Desc", so only the sequence number is required.
MORV_XML_ELEMENT_READ(::Model::Devices::MonitorTestRun, XmlElementChecks::NumberedIn("sequence", 0, 255),
    "test",
    attribute("Desc", &Record::Name),
    attribute<XmlForms::Ranged<quint8, 0, 255>>("sequence", &Record::Sequence, {.read = WhenRead}),
    attribute<XmlForms::Ranged<quint32, 0, 4294967295LL>>("frequency", &Record::Frequency),
    attribute("testlevel", &Record::TestLevel),
    attribute<XmlForms::SchemaBool>("sched_enable", &Record::ScheduleEnabled, {.read = WhenRead}),
    attribute<TimeOfDay>("start_time", &Record::StartTime, {.read = WhenRead}),
    attribute<TimeOfDay>("end_time", &Record::EndTime, {.read = WhenRead}),
    attribute<XmlForms::Ranged<quint32, 0, 4294967295LL>>("interval", &Record::Interval, {.read = WhenRead}),
    attribute("days", &Record::DaysOfWeek, {.read = WhenRead}),
    hook("point", writeMeasurements, readMeasurements));
