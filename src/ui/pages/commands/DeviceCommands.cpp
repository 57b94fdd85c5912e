/*
 * Builds the XML documents of device commands: metering, monitor routes, levels, ambient, tests
 * and address lookup. Meter and ZoneLevels first read live objects into plain values of optional
 * strings; a command then lists its attributes as a table of rows, and build writes them in table
 * order or throws DeviceCommandError when a required one is missing. Whole settings take another
 * path: a model serializer makes the document and a flag is added to its root. Nothing is sent
 * here and no state is kept between calls; CommandText turns a finished document into text.
 */
#include "ui/pages/commands/DeviceCommands.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IModelParser.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"

#include <functional>
#include <initializer_list>

namespace Views::Commands {

namespace {

using ConfigurationObjects::Devices::Interfaces::IAudioZone;
using ConfigurationObjects::Devices::Interfaces::IDevice;

// Whether a row becomes an attribute of the command or an element below it.
enum class Node { Attribute, Child };
/// When a row is written: always (a missing value fails), only with a value, or only when a flag
/// of the values is set (a missing value then fails).
enum class When { Always, WithValue, Flag };

// One line of a command's table: which member of the values V goes out under which name. With
// When::Flag the Flag member must be set too, since build reads through it unchecked.
template <class V> struct Row {
    Node Kind;
    const char* Name;
    std::optional<QString> V::*Value;
    When Rule = When::Always;
    bool V::*Flag = nullptr;
    /// Written in place of a missing value.
    const char* Fallback = nullptr;
};

// Adds what a table of fixed names cannot express, such as a nested element or names known only at
// run time.
template <class V> using Hook = std::function<void(pugi::xml_node command, const V& values)>;

// Any failure leaves by exception, so a caller never gets a half-filled document.
template <class V>
pugi::xml_document build(const char* command, std::initializer_list<Row<V>> rows, const V& values, const Hook<V>& after = {})
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child(command);
    for (const Row<V>& row : rows) {
        // Comes before the value is looked at: with the flag off, a missing value is no error.
        if (row.Rule == When::Flag && !(values.*row.Flag))
            continue;
        std::optional<QString> value = values.*row.Value;
        // The fallback is tried before the rule, so a row that has one can neither be skipped for
        // want of a value nor fail.
        if (!value && row.Fallback)
            value = QString::fromLatin1(row.Fallback);
        // Only an unset optional counts as missing; a set but empty string is written as an empty
        // value.
        if (!value) {
            if (row.Rule == When::WithValue)
                continue;
            throw DeviceCommandError(std::string(command) + ": `" + row.Name + "` is missing");
        }
        // pugixml copies the text it is given, so this buffer may end with the loop turn.
        const QByteArray text = value->toUtf8();
        if (row.Kind == Node::Attribute)
            element.append_attribute(row.Name).set_value(text.constData());
        else
            element.append_child(row.Name).text().set(text.constData());
    }
    if (after)
        after(element, values);
    return document;
}

std::optional<QString> number(const std::optional<qint32>& value)
{
    return value ? std::optional<QString>(DeviceCommands::Number(*value)) : std::nullopt;
}
// Makes an empty string a missing value, so that a device without an address fails or is skipped
// by the row's rule instead of sending an empty attribute.
std::optional<QString> text(const QString& value) { return value.isEmpty() ? std::nullopt : std::optional<QString>(value); }

// Takes the document by value and hands it back by move, as pugixml documents cannot be copied.
pugi::xml_document withMakePerm(pugi::xml_document document, bool makePerm)
{
    document.document_element().append_attribute("MakePerm").set_value(makePerm ? "True" : "False");
    return document;
}

using M = DeviceCommands::MeterValues;
using A = DeviceCommands::AmbientValues;
using T = DeviceCommands::MonTestValues;

// Shared by RunTest and RunSet, which differ in the root's name only.
pugi::xml_document run(const char* command, const T& values)
{
    // Must precede the dereference below; Sequence is the first thing the run would have supplied.
    if (!values.Run)
        throw DeviceCommandError(std::string(command) + ": `Sequence` is missing");
    // The run's own values travel as attributes before its element.
    const Model::Devices::MonitorTestRun& r = *values.Run;
    const std::optional<QString> sequence = DeviceCommands::Number(r.Sequence);
    const std::optional<QString> frequency = r.Frequency ? std::optional<QString>(QString::number(*r.Frequency)) : std::nullopt;
    const std::optional<QString> level = number(r.TestLevel);
    // The table can point only at members of one struct, so the command's own values and those of
    // the run are brought together here. It borrows the run, which has to outlive the build call.
    struct Full {
        std::optional<QString> DeviceID, IP, DevHandle, Sequence, Frequency, TestLevel;
        const Model::Devices::MonitorTestRun* Run;
    } full{values.DeviceID, values.IP, values.DevHandle, sequence, frequency, level, values.Run};
    return build<Full>(command,
                       {{Node::Attribute, "devid", &Full::DeviceID},
                        {Node::Attribute, "IP", &Full::IP},
                        {Node::Attribute, "DevHandle", &Full::DevHandle, When::WithValue},
                        {Node::Attribute, "Sequence", &Full::Sequence},
                        {Node::Attribute, "frequency", &Full::Frequency, When::Always, nullptr, "0"},
                        {Node::Attribute, "testlevel", &Full::TestLevel, When::Always, nullptr, "0"}},
                       full, [](pugi::xml_node command, const Full& f) {
                           // Runs after the rows, so the run's element goes into a root that
                           // already has its attributes.
                           Model::Serialization::Devices::MonitorTestRunXmlSerializer(*f.Run).AppendXml(command);
                       });
}

// All five values are required and none has a fallback, unlike in RegisterAmbient.
pugi::xml_document ambientCommand(const char* command, const A& values)
{
    return build<A>(command,
                    {{Node::Attribute, "CalibrationTake", &A::CalibrationTake},
                     {Node::Attribute, "DeviceID", &A::DeviceID},
                     {Node::Attribute, "IP", &A::IP},
                     {Node::Attribute, "ZoneID", &A::ZoneID},
                     {Node::Attribute, "ZoneNumbers_csv", &A::ZoneNumbersCsv}},
                    values);
}

} // namespace

// Collects what the four meter and route commands draw on. A zone without an owning device leaves
// DeviceID and IP unset, and each of those commands then throws for want of DeviceID.
DeviceCommands::MeterValues DeviceCommands::Meter(IAudioZone& zone, const std::optional<QString>& point, const DevicePtr& station,
                                                  bool leaving)
{
    MeterValues values;
    values.ZoneID = Number(zone.ID());
    values.PointType = point;
    // A zone without a bundle counts as bundle 0.
    values.MonitorBundle = Number(zone.MonitorBundle().value_or(0));
    if (IDevice* device = zone.AudioOwner()) {
        values.DeviceID = Number(device->ID());
        values.IP = text(device->IP());
    }
    if (station) {
        // Set apart from the values themselves: a station whose address is empty still counts as
        // present, so RegisterMeter fails on it rather than leaving the station out.
        values.HasStation = true;
        values.StationIP = text(station->IP());
        values.StationID = Number(station->ID());
    }
    values.Leaving = leaving;
    return values;
}

pugi::xml_document DeviceCommands::RegisterMeter(const MeterValues& values)
{
    return build<M>("RegisterMeter", {{Node::Attribute, "MonitorIP", &M::StationIP, When::Flag, &M::HasStation},
                                      {Node::Attribute, "MonitorDeviceID", &M::StationID, When::Flag, &M::HasStation},
                                      {Node::Attribute, "MonitorBundle", &M::MonitorBundle, When::Always, nullptr, "0"},
                                      {Node::Attribute, "DeviceID", &M::DeviceID},
                                      {Node::Attribute, "IP", &M::IP},
                                      {Node::Attribute, "ZoneID", &M::ZoneID},
                                      {Node::Attribute, "PointType", &M::PointType}},
                    values);
}

// Takes no station values, so a station without an address cannot block the release.
pugi::xml_document DeviceCommands::UnRegisterMeter(const MeterValues& values)
{
    return build<M>("UnRegisterMeter", {{Node::Attribute, "DeviceID", &M::DeviceID},
                                        {Node::Attribute, "MonitorIP", &M::IP, When::Flag, &M::Leaving},
                                        {Node::Attribute, "ZoneID", &M::ZoneID},
                                        {Node::Attribute, "PointType", &M::PointType},
                                        {Node::Attribute, "IP", &M::IP}},
                    values);
}

// Names device and receiver by ID alone and therefore works without any address. XML names are
// case-sensitive: it is DeviceId here but DeviceID in RegisterMeter, so keep each command's
// spelling.
pugi::xml_document DeviceCommands::StartDanteMonitorRoute(const MeterValues& values)
{
    return build<M>("StartDanteMonitorRoute", {{Node::Attribute, "DeviceId", &M::DeviceID},
                                               {Node::Attribute, "ZoneId", &M::ZoneID},
                                               {Node::Attribute, "PointType", &M::PointType},
                                               {Node::Attribute, "ReceiverDeviceId", &M::StationID, When::Flag, &M::HasStation}},
                    values);
}

// The address matters only when Leaving is set; then a missing one throws.
pugi::xml_document DeviceCommands::StopDanteMonitorRoute(const MeterValues& values)
{
    return build<M>("StopDanteMonitorRoute", {{Node::Attribute, "DeviceId", &M::DeviceID},
                                              {Node::Attribute, "ZoneId", &M::ZoneID},
                                              {Node::Attribute, "PointType", &M::PointType},
                                              {Node::Attribute, "MonitorIP", &M::IP, When::Flag, &M::Leaving},
                                              {Node::Attribute, "ReceiverDeviceId", &M::StationID, When::Flag, &M::HasStation}},
                    values);
}

DeviceCommands::LevelValues DeviceCommands::ZoneLevels(IAudioZone& zone)
{
    LevelValues values;
    values.ZoneID = Number(zone.ID());
    if (IDevice* device = zone.AudioOwner())
        values.IP = text(device->IP());
    const auto& levels = zone.LevelsDictionary();
    for (auto it = levels.begin(); it != levels.end(); ++it) {
        // An entry without a level object is left out, and no element is written for it.
        if (it.value())
            values.Levels.append({it.key(), it.value()->CurrentValue()});
    }
    values.NighttimeOffset = number(zone.NightTimeOffset());
    return values;
}

// Address and zone are required; the levels may be empty, which leaves a command without level
// elements.
pugi::xml_document DeviceCommands::SetLevels(const LevelValues& values)
{
    using L = LevelValues;
    pugi::xml_document document = build<L>("SetLevels",
                                           {{Node::Attribute, "ipaddress", &L::IP}, {Node::Attribute, "zoneid", &L::ZoneID}}, values,
                                           [](pugi::xml_node command, const L& v) {
                                               // The level's key becomes the element name as it
                                               // stands, so it has to be a valid XML name.
                                               for (const auto& [name, level] : v.Levels)
                                                   command.append_child(name.toUtf8().constData()).text().set(Number(level).toUtf8().constData());
                                           });
    // Added after build has returned, which puts it behind the levels; without an offset the
    // element is absent, not zero.
    if (values.NighttimeOffset)
        document.document_element().append_child("NighttimeOffset").text().set(values.NighttimeOffset->toUtf8().constData());
    return document;
}

// The device writes itself into a fresh record, which the functions below then serialize without
// touching the device again.
Model::Devices::Device DeviceCommands::DeviceRecord(IDevice& device)
{
    Model::Devices::Device record;
    device.ApplyToModel(record);
    return record;
}

pugi::xml_document DeviceCommands::DeviceElement(const Model::Devices::Device& record)
{
    return Model::Serialization::Devices::DeviceXmlSerializer(record).BuildXml(true);
}

pugi::xml_document DeviceCommands::UpdateData(const Model::Devices::Device& record)
{
    pugi::xml_document document;
    // append_copy copies the whole tree, which is needed because the document made by
    // DeviceElement ends with this statement.
    document.append_child("UpdateData").append_copy(DeviceElement(record).document_element());
    return document;
}

// The device element itself is the root here, with the flag on it, whereas UpdateData wraps the
// element.
pugi::xml_document DeviceCommands::ForcedDevice(const Model::Devices::Device& record)
{
    pugi::xml_document document = DeviceElement(record);
    document.document_element().append_attribute("ForcedUpdate").set_value("true");
    return document;
}

pugi::xml_document DeviceCommands::RegisterAmbient(const AmbientValues& values)
{
    return build<A>("RegisterAmbient", {{Node::Attribute, "DeviceID", &A::DeviceID, When::Always, nullptr, "0"},
                                        {Node::Attribute, "ZoneID", &A::ZoneID},
                                        {Node::Attribute, "IP", &A::IP, When::Always, nullptr, "0.0.0.0"}},
                    values);
}

pugi::xml_document DeviceCommands::UnRegisterAmbient(const AmbientValues& values)
{
    // Without an address the release still goes out, naming the zone.
    A present = values;
    // Drops an address left in the values when no device goes with it; the row's rule then skips
    // it, and ZoneID is the only attribute left. The copy keeps the caller's values unchanged.
    if (!values.HasDevice)
        present.IP.reset();
    return build<A>("UnRegisterAmbient", {{Node::Attribute, "DeviceID", &A::DeviceID, When::Flag, &A::HasDevice},
                                          {Node::Attribute, "IP", &A::IP, When::WithValue},
                                          {Node::Attribute, "ZoneID", &A::ZoneID}},
                    present);
}

pugi::xml_document DeviceCommands::TestAmbient(const AmbientValues& values) { return ambientCommand("TestAmbient", values); }
pugi::xml_document DeviceCommands::CalibrateAmbient(const AmbientValues& values) { return ambientCommand("CalibrateAmbient", values); }

pugi::xml_document DeviceCommands::AmbientDocument(const Model::Devices::Ambient& ambient, bool makePerm)
{
    return withMakePerm(Model::Serialization::Devices::AmbientXmlSerializer(ambient).BuildXml(), makePerm);
}

pugi::xml_document DeviceCommands::EqDocument(const Model::EQ& eq, bool makePerm)
{
    return withMakePerm(Model::Serialization::EQXmlSerializer(eq).BuildXml(), makePerm);
}

pugi::xml_document DeviceCommands::SoundMaskDocument(const Model::SoundMaskEQ& eq, bool makePerm)
{
    return withMakePerm(Model::Serialization::SoundMaskEQXmlSerializer(eq).BuildXml(), makePerm);
}

pugi::xml_document DeviceCommands::MonitorTestDocument(const Model::Devices::MonitorTest& test, bool makePerm)
{
    return withMakePerm(Model::Serialization::Devices::MonitorTestXmlSerializer(test).BuildXml(), makePerm);
}

// Asks for no run, so values without one are fine here, while RunTest and RunSet throw on them.
pugi::xml_document DeviceCommands::MonTestResults(const MonTestValues& values)
{
    return build<T>("montestresults", {{Node::Attribute, "ipaddress", &T::IP}, {Node::Attribute, "id", &T::DeviceID}}, values);
}

pugi::xml_document DeviceCommands::RunTest(const MonTestValues& values) { return run("RunTest", values); }
pugi::xml_document DeviceCommands::RunSet(const MonTestValues& values) { return run("RunSet", values); }

pugi::xml_document DeviceCommands::ResolveDeviceIP(const ResolveValues& values)
{
    using R = ResolveValues;
    // Both values become child elements, not attributes; MAC may be missing, IP may not.
    return build<R>("ResolveDeviceIP", {{Node::Child, "MAC", &R::MAC, When::WithValue}, {Node::Child, "IP", &R::IP}}, values);
}

QString DeviceCommands::CommandText(const pugi::xml_document& command)
{
    // Two spaces per level and no XML declaration, so the text starts with the command element.
    return QString::fromStdString(Model::Serialization::XmlValues::PrintedKeepingLineEnds(command, "  ", pugi::format_indent | pugi::format_no_declaration));
}

} // namespace Views::Commands
