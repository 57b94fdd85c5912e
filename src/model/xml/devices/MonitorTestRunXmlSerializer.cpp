#include "model/xml/devices/MonitorTestRunXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

#include <map>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;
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

// A time of day written as a span, or the time part of a full date and time.
std::optional<TimeSpan> readTimeOfDay(pugi::xml_node element, const char* attribute)
{
    const auto text = X::ReadAttributeValue(element, attribute);
    if (!text)
        return std::nullopt;
    if (const auto span = X::ParseTimeSpan(*text))
        return span;
    if (const auto when = X::ParseDateTime(*text))
        return when->timeOfDay();
    return std::nullopt;
}

} // namespace

pugi::xml_node MonitorTestRunXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& run = model();
    if (run.Measurements)
        for (const auto& measurement : *run.Measurements)
            if (!measurement.PointName || !A::IsXmlName(*measurement.PointName))
                throw ArgumentError(QStringLiteral("the point name '%1' of zone %2 is not an element name")
                                        .arg(measurement.PointName.value_or(QString()))
                                        .arg(measurement.ZoneId),
                                    QStringLiteral("PointName"));

    pugi::xml_node element = parent.append_child("test");
    A::SetText(element, "Desc", run.Name);
    A::SetNumber(element, "sequence", run.Sequence);
    A::SetOptional(element, "frequency", run.Frequency);
    A::SetOptional(element, "testlevel", run.TestLevel);
    A::SetSchemaBool(element, "sched_enable", run.ScheduleEnabled);
    if (run.StartTime)
        X::SetAttribute(element, "start_time", run.StartTime->toString());
    if (run.EndTime)
        X::SetAttribute(element, "end_time", run.EndTime->toString());
    A::SetNumber(element, "interval", run.Interval);
    A::SetText(element, "days", run.DaysOfWeek);
    if (!run.Measurements)
        return element;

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
    return element;
}

void MonitorTestRunXmlSerializer::LoadXml(pugi::xml_node element)
{
    // A run without a name is written without "Desc", so only the sequence number is required.
    const auto sequence = A::ReadRange(element, "sequence", 0, 255);
    if (!sequence)
        return;
    auto& run = model();
    run.Name = X::ReadAttributeValue(element, "Desc");
    run.Sequence = quint8(*sequence);
    const auto frequency = A::ReadRange(element, "frequency", 0, 4294967295LL);
    run.Frequency = frequency ? std::optional<quint32>(quint32(*frequency)) : std::nullopt;
    run.TestLevel = X::ReadInt(element, "testlevel");
    if (const auto scheduled = X::ReadBool(element, "sched_enable"))
        run.ScheduleEnabled = *scheduled;
    if (const auto start = readTimeOfDay(element, "start_time"))
        run.StartTime = start;
    if (const auto end = readTimeOfDay(element, "end_time"))
        run.EndTime = end;
    if (const auto days = X::ReadAttributeValue(element, "days"))
        run.DaysOfWeek = days;
    if (const auto interval = A::ReadRange(element, "interval", 0, 4294967295LL))
        run.Interval = quint32(*interval);

    QList<MonitorTestMeasurement> measurements;
    for (const pugi::xml_node point : element.children("point")) {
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

} // namespace Model::Serialization::Devices
