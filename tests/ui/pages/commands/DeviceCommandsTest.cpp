// The device-command catalogue as one table: what each command is given and the whole command text
// it builds; a missing required value per family; and the station, ambient and run rules that
// differ between commands of one family.

#include "config/devices/Device.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "support/RealRoot.h"
#include "ui/pages/commands/DeviceCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using Views::Commands::DeviceCommandError;
using Views::Commands::DeviceCommands;
using Meter = DeviceCommands::MeterValues;
using Ambient = DeviceCommands::AmbientValues;
using MonTest = DeviceCommands::MonTestValues;

// The expectations below compare this text character for character, so attribute order, the
// two-space indentation and the closing newline all count.
QString text(const pugi::xml_document& document) { return DeviceCommands::CommandText(document); }

QString S(const char* value) { return QString::fromLatin1(value); }

Meter meter(bool station, bool leaving)
{
    Meter values;
    values.DeviceID = S("4");
    values.IP = S("10.0.0.4");
    values.ZoneID = S("2");
    values.PointType = S("AmpOut");
    values.MonitorBundle = S("300");
    if (station) {
        values.HasStation = true;
        values.StationIP = S("10.0.0.9");
        values.StationID = S("9");
    }
    values.Leaving = leaving;
    return values;
}

// A complete set of values from which the cases take away what they need. HasDevice is separate
// from DeviceID and IP, so a known device without an address can be told apart from no device at
// all.
Ambient ambient()
{
    Ambient values;
    values.DeviceID = S("4");
    values.IP = S("10.0.0.4");
    values.ZoneID = S("2");
    values.CalibrationTake = S("7");
    values.ZoneNumbersCsv = S("1,3");
    values.HasDevice = true;
    return values;
}

// Sequence and Name are fixed, while frequency and level pass through as given, so an absent value
// reaches the command builder as absent and not as zero.
Model::Devices::MonitorTestRun run(std::optional<quint32> frequency, std::optional<qint32> level)
{
    Model::Devices::MonitorTestRun r;
    r.Sequence = 2;
    r.Name = S("Night");
    r.Frequency = frequency;
    r.TestLevel = level;
    return r;
}

// Renders the run through the project's own serializer, so the RunTest and RunSet rows check where
// the element is placed and how it is indented, while its content is whatever that serializer
// writes.
QString runElement(const Model::Devices::MonitorTestRun& r)
{
    // The document needs a name of its own because document_element() is just a handle into it,
    // and the handle must stay valid while it prints.
    pugi::xml_document document = Model::Serialization::Devices::MonitorTestRunXmlSerializer(r).BuildXml();
    std::ostringstream out;
    // The last argument is the starting depth. At 1 the element begins with one two-space indent,
    // as it does when it is nested in the command element.
    document.document_element().print(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_auto, 1);
    return QString::fromStdString(out.str());
}

// Build is a function and not a finished document, so the command is built inside the loop, under
// the trace that carries the row's name.
struct Case {
    const char* Name;
    std::function<pugi::xml_document()> Build;
    QString Expected;
};

TEST(DeviceCommandsTest, EveryCommandIsWrittenAsItsTableSays)
{
    // Both runs must outlive the loop at the end: the lambdas capture them by reference and hand
    // their addresses to the command values.
    const Model::Devices::MonitorTestRun plain = run(std::nullopt, std::nullopt);
    const Model::Devices::MonitorTestRun tuned = run(1000, -12);
    Ambient noDevice;
    noDevice.ZoneID = S("2");
    Ambient noIp = ambient();
    noIp.IP.reset();
    DeviceCommands::LevelValues levels;
    levels.IP = S("10.0.0.4");
    levels.ZoneID = S("2");
    // The levels become child elements in this order. BGM at 0 checks that a zero level is still
    // written and not taken for a missing one.
    levels.Levels = {{S("Paging"), -6}, {S("BGM"), 0}};
    levels.NighttimeOffset = S("-3");
    // Copied before the offset is removed, so the two SetLevels rows differ in nothing but the
    // NighttimeOffset element.
    DeviceCommands::LevelValues daytime = levels;
    daytime.NighttimeOffset.reset();

    const QList<Case> cases{
        {"RegisterMeter with a station", [] { return DeviceCommands::RegisterMeter(meter(true, false)); },
         S("<RegisterMeter MonitorIP=\"10.0.0.9\" MonitorDeviceID=\"9\" MonitorBundle=\"300\" DeviceID=\"4\" IP=\"10.0.0.4\" ZoneID=\"2\" "
           "PointType=\"AmpOut\" />\n")},
        {"RegisterMeter without a station or bundle",
         [] {
             Meter values = meter(false, false);
             // An absent bundle is written as 0. The attribute is not left out, and its absence is
             // no error.
             values.MonitorBundle.reset();
             return DeviceCommands::RegisterMeter(values);
         },
         S("<RegisterMeter MonitorBundle=\"0\" DeviceID=\"4\" IP=\"10.0.0.4\" ZoneID=\"2\" PointType=\"AmpOut\" />\n")},
        {"UnRegisterMeter", [] { return DeviceCommands::UnRegisterMeter(meter(true, false)); },
         S("<UnRegisterMeter DeviceID=\"4\" ZoneID=\"2\" PointType=\"AmpOut\" IP=\"10.0.0.4\" />\n")},
        {"UnRegisterMeter when leaving", [] { return DeviceCommands::UnRegisterMeter(meter(true, true)); },
         S("<UnRegisterMeter DeviceID=\"4\" MonitorIP=\"10.0.0.4\" ZoneID=\"2\" PointType=\"AmpOut\" IP=\"10.0.0.4\" />\n")},
        {"StartDanteMonitorRoute", [] { return DeviceCommands::StartDanteMonitorRoute(meter(true, false)); },
         S("<StartDanteMonitorRoute DeviceId=\"4\" ZoneId=\"2\" PointType=\"AmpOut\" ReceiverDeviceId=\"9\" />\n")},
        {"StartDanteMonitorRoute without a station", [] { return DeviceCommands::StartDanteMonitorRoute(meter(false, false)); },
         S("<StartDanteMonitorRoute DeviceId=\"4\" ZoneId=\"2\" PointType=\"AmpOut\" />\n")},
        {"StopDanteMonitorRoute when leaving", [] { return DeviceCommands::StopDanteMonitorRoute(meter(true, true)); },
         S("<StopDanteMonitorRoute DeviceId=\"4\" ZoneId=\"2\" PointType=\"AmpOut\" MonitorIP=\"10.0.0.4\" ReceiverDeviceId=\"9\" />\n")},
        {"StopDanteMonitorRoute", [] { return DeviceCommands::StopDanteMonitorRoute(meter(false, false)); },
         S("<StopDanteMonitorRoute DeviceId=\"4\" ZoneId=\"2\" PointType=\"AmpOut\" />\n")},
        {"SetLevels", [levels] { return DeviceCommands::SetLevels(levels); },
         S("<SetLevels ipaddress=\"10.0.0.4\" zoneid=\"2\">\n  <Paging>-6</Paging>\n  <BGM>0</BGM>\n  <NighttimeOffset>-3</NighttimeOffset>\n"
           "</SetLevels>\n")},
        {"SetLevels without an offset", [daytime] { return DeviceCommands::SetLevels(daytime); },
         S("<SetLevels ipaddress=\"10.0.0.4\" zoneid=\"2\">\n  <Paging>-6</Paging>\n  <BGM>0</BGM>\n</SetLevels>\n")},
        {"RegisterAmbient", [] { return DeviceCommands::RegisterAmbient(ambient()); },
         S("<RegisterAmbient DeviceID=\"4\" ZoneID=\"2\" IP=\"10.0.0.4\" />\n")},
        {"RegisterAmbient without a device", [noDevice] { return DeviceCommands::RegisterAmbient(noDevice); },
         S("<RegisterAmbient DeviceID=\"0\" ZoneID=\"2\" IP=\"0.0.0.0\" />\n")},
        {"RegisterAmbient of a device without IP", [noIp] { return DeviceCommands::RegisterAmbient(noIp); },
         S("<RegisterAmbient DeviceID=\"4\" ZoneID=\"2\" IP=\"0.0.0.0\" />\n")},
        {"UnRegisterAmbient", [] { return DeviceCommands::UnRegisterAmbient(ambient()); },
         S("<UnRegisterAmbient DeviceID=\"4\" IP=\"10.0.0.4\" ZoneID=\"2\" />\n")},
        {"UnRegisterAmbient without a device", [noDevice] { return DeviceCommands::UnRegisterAmbient(noDevice); },
         S("<UnRegisterAmbient ZoneID=\"2\" />\n")},
        {"UnRegisterAmbient of a device without IP", [noIp] { return DeviceCommands::UnRegisterAmbient(noIp); },
         S("<UnRegisterAmbient DeviceID=\"4\" ZoneID=\"2\" />\n")},
        {"TestAmbient", [] { return DeviceCommands::TestAmbient(ambient()); },
         S("<TestAmbient CalibrationTake=\"7\" DeviceID=\"4\" IP=\"10.0.0.4\" ZoneID=\"2\" ZoneNumbers_csv=\"1,3\" />\n")},
        {"CalibrateAmbient", [] { return DeviceCommands::CalibrateAmbient(ambient()); },
         S("<CalibrateAmbient CalibrationTake=\"7\" DeviceID=\"4\" IP=\"10.0.0.4\" ZoneID=\"2\" ZoneNumbers_csv=\"1,3\" />\n")},
        {"montestresults", [] { return DeviceCommands::MonTestResults({S("5"), S("10.0.0.5"), std::nullopt, nullptr}); },
         S("<montestresults ipaddress=\"10.0.0.5\" id=\"5\" />\n")},
        {"RunTest without frequency or level", [&plain] { return DeviceCommands::RunTest({S("5"), S("10.0.0.5"), std::nullopt, &plain}); },
         S("<RunTest devid=\"5\" IP=\"10.0.0.5\" Sequence=\"2\" frequency=\"0\" testlevel=\"0\">\n") + runElement(plain) + S("</RunTest>\n")},
        {"RunSet with a handle", [&tuned] { return DeviceCommands::RunSet({S("5"), S("10.0.0.5"), S("65535"), &tuned}); },
         S("<RunSet devid=\"5\" IP=\"10.0.0.5\" DevHandle=\"65535\" Sequence=\"2\" frequency=\"1000\" testlevel=\"-12\">\n") + runElement(tuned)
             + S("</RunSet>\n")},
        {"ResolveDeviceIP", [] { return DeviceCommands::ResolveDeviceIP({S("00:1D:C1:00:00:05"), S("10.0.0.5")}); },
         S("<ResolveDeviceIP>\n  <MAC>00:1D:C1:00:00:05</MAC>\n  <IP>10.0.0.5</IP>\n</ResolveDeviceIP>\n")},
        {"ResolveDeviceIP without a MAC", [] { return DeviceCommands::ResolveDeviceIP({std::nullopt, S("10.0.0.5")}); },
         S("<ResolveDeviceIP>\n  <IP>10.0.0.5</IP>\n</ResolveDeviceIP>\n")},
    };
    for (const Case& c : cases) {
        // The rows share one assertion, so without the trace a failure would not tell which
        // command it belongs to.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(text(c.Build()).toStdString(), c.Expected.toStdString());
    }
}

// Takes one needed value away per row and expects an exception in place of a partly filled
// command. The message names the attribute as it is written in the command, which is not always
// the name of the C++ member: a missing StationIP is reported as MonitorIP.
TEST(DeviceCommandsTest, AMissingRequiredValueNamesCommandAndMember)
{
    struct Missing {
        // Error is both the expected message and the label of the row in a failure report.
        std::function<pugi::xml_document()> Build;
        const char* Error;
    };
    const QList<Missing> cases{
        {[] {
             Meter values = meter(false, false);
             values.IP.reset();
             return DeviceCommands::RegisterMeter(values);
         },
         "RegisterMeter: `IP` is missing"},
        {[] {
             // The station flag is what makes MonitorIP required. With meter(false, false) the
             // same command is built without that attribute, as the first table shows.
             Meter values = meter(true, false);
             values.StationIP.reset();
             return DeviceCommands::RegisterMeter(values);
         },
         "RegisterMeter: `MonitorIP` is missing"},
        {[] {
             // Leaving brings MonitorIP into this command, filled from the device's own IP. The
             // absent IP is therefore reported under MonitorIP, even though no station is set.
             Meter values = meter(false, true);
             values.IP.reset();
             return DeviceCommands::StopDanteMonitorRoute(values);
         },
         "StopDanteMonitorRoute: `MonitorIP` is missing"},
        {[] {
             // The zone is given so that the address is the one missing attribute. The empty list
             // of levels is not what the message complains about.
             DeviceCommands::LevelValues values;
             values.ZoneID = S("2");
             return DeviceCommands::SetLevels(values);
         },
         "SetLevels: `ipaddress` is missing"},
        {[] {
             Ambient values = ambient();
             values.IP.reset();
             return DeviceCommands::TestAmbient(values);
         },
         "TestAmbient: `IP` is missing"},
        {[] { return DeviceCommands::MonTestResults({S("5"), std::nullopt, std::nullopt, nullptr}); }, "montestresults: `ipaddress` is missing"},
        {[] { return DeviceCommands::RunTest({S("5"), S("10.0.0.5"), std::nullopt, nullptr}); }, "RunTest: `Sequence` is missing"},
        {[] { return DeviceCommands::ResolveDeviceIP({S("00:1D:C1:00:00:05"), std::nullopt}); }, "ResolveDeviceIP: `IP` is missing"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.Error);
        try {
            c.Build();
            // Reached when nothing was thrown. Without it a command that builds in spite of the
            // missing value would pass unnoticed.
            ADD_FAILURE() << "built";
        } catch (const DeviceCommandError& error) {
            // Compares the characters; a plain comparison of the two C strings would compare their
            // addresses.
            EXPECT_STREQ(error.what(), c.Error);
        }
    }
}

// Covers the path from configuration objects to command text, where DeviceCommands::Meter gathers
// the values from a zone and a station. Building a command can change the station: one whose ID is
// 0 gets a positive ID, and later commands must reuse it.
TEST(DeviceCommandsTest, AStationWithoutAnIdTakesOneAndKeepsIt)
{
    auto site = TestSupport::BuildRealRoot({{Types::DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                            {Types::DeviceTypes::StationM33, 5, std::nullopt}});
    auto amp = site.Devices[0];
    auto station = site.Devices[1];
    amp->SetIP(S("10.0.0.1"));
    station->SetIP(S("10.0.0.9"));
    // Replaces the 5 it was created with, which puts the station into the state without an ID.
    station->SetID(0);
    // The cast gives null if the zone is not an audio zone, and the assertion then ends the test
    // before the zone is dereferenced.
    auto zone = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(amp->Zones().at(0));
    ASSERT_TRUE(zone);

    const QString first = text(DeviceCommands::RegisterMeter(DeviceCommands::Meter(*zone, S("AmpIn"), station)));
    // Read after the first command, because the ID is taken while that command is being made.
    // Before it, the station would still report 0.
    const qint32 taken = station->ID();
    EXPECT_GT(taken, 0);
    EXPECT_TRUE(first.contains(QStringLiteral("MonitorDeviceID=\"%1\"").arg(taken))) << first.toStdString();
    // Collects the values afresh from the same station, so a second ID taken here would show as a
    // difference from the first command.
    const QString later = text(DeviceCommands::StartDanteMonitorRoute(DeviceCommands::Meter(*zone, S("AmpIn"), station)));
    EXPECT_TRUE(later.contains(QStringLiteral("ReceiverDeviceId=\"%1\"").arg(taken))) << later.toStdString();
    // The amplifier's side of the command is checked too: its own ID 1 and address, not the
    // station's, followed by the zone's actual ID.
    EXPECT_TRUE(first.contains(QStringLiteral("DeviceID=\"1\" IP=\"10.0.0.1\" ZoneID=\"%1\"").arg(zone->ID()))) << first.toStdString();
}

// Checks the flags that set apart documents made from the same record, and not their whole content
// as the command table does.
TEST(DeviceCommandsTest, DeviceDocumentsCarryTheirFlags)
{
    Model::Devices::Device record;
    record.ID = 4;
    record.Type = Types::DeviceTypes::PelkoAmpA;
    const QString element = text(DeviceCommands::DeviceElement(record));
    const QString forced = text(DeviceCommands::ForcedDevice(record));
    const QString update = text(DeviceCommands::UpdateData(record));
    EXPECT_FALSE(element.contains(S("ForcedUpdate")));
    // Section 0 is the first line, the root's opening tag. Ending in the flag and a plain bracket
    // means that the flag is the last attribute and that the element has content.
    EXPECT_TRUE(forced.section(u'\n', 0, 0).endsWith(S(" ForcedUpdate=\"true\">"))) << forced.toStdString();
    // The indent shows that the device element is nested in UpdateData and is not the root itself.
    EXPECT_TRUE(update.startsWith(S("<UpdateData>\n  <device"))) << update.toStdString();
    EXPECT_FALSE(update.contains(S("ForcedUpdate")));

    Model::EQ eq;
    eq.DeviceID = 4;
    eq.ZoneID = 2;
    // The flag is written with a capital letter, unlike the lower-case true of ForcedUpdate.
    // pugixml gives an empty string for an absent attribute, so a missing flag fails these
    // comparisons as well.
    EXPECT_STREQ(DeviceCommands::EqDocument(eq, true).document_element().attribute("MakePerm").value(), "True");
    EXPECT_STREQ(DeviceCommands::EqDocument(eq, false).document_element().attribute("MakePerm").value(), "False");
    Model::SoundMaskEQ mask;
    EXPECT_STREQ(DeviceCommands::SoundMaskDocument(mask, true).document_element().attribute("MakePerm").value(), "True");
    Model::Devices::Ambient ambientRecord;
    EXPECT_STREQ(DeviceCommands::AmbientDocument(ambientRecord, true).document_element().attribute("MakePerm").value(), "True");
    Model::Devices::MonitorTest test;
    EXPECT_STREQ(DeviceCommands::MonitorTestDocument(test, true).document_element().attribute("MakePerm").value(), "True");
}

} // namespace
