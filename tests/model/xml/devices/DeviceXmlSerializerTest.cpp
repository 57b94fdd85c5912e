// The device element: every value's text form and place, the reading rules, addresses and
// sub-units, the lists the device writes itself, and the reads that fail.
#include "model/json/Json.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/devices/LogicInputXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"
#include "support/DeviceFixtures.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using Model::Devices::Device;
using Model::Serialization::ArgumentError;
using Model::Serialization::XmlReadError;
using Model::Serialization::Devices::DeviceXmlSerializer;
using Model::Serialization::Devices::LogicInputXmlSerializer;
using TestSupport::RecordsEqual;
using Types::DeviceTypes;
using XmlTest::build;
using XmlTest::load;

namespace {

// A device with ID 7 and nothing else written is this element around `inner`.
std::string plain(const std::string& inner)
{
    // The `GroupNumber` of 0 is what a default-constructed device writes, although nothing set it.
    // It cannot be dropped from the text: a reader that finds no `GroupNumber` answers system 1,
    // so a device with system 0 would come back changed.
    return R"(<device id="7" disabled="False"><GroupNumber value="0"/>)" + inner + "</device>";
}

// One field or group of fields with the text it must produce. `set` gets a fresh device that has
// ID 7, and `row` is printed when an expectation fails, because the table is walked in a loop and
// the source position alone would not tell the rows apart.
struct RowCase {
    const char* row;
    std::function<void(Device&)> set;
    std::string element; // the whole element, or what follows "GroupNumber" in a plain one
};

// Chooses the form by the prefix. A row must give the whole element when it changes an attribute
// of `device` or puts something before `GroupNumber`, as `Type` does; everything that follows
// `GroupNumber` can be given as a fragment, and `plain` adds the frame around it.
std::string expectedElement(const RowCase& c)
{
    return c.element.starts_with("<device") ? c.element : plain(c.element);
}

// The result is an optional that holds a list, ready to assign to the device's list fields. A list
// that is present but empty is a different value from an absent one, which is why the rows for
// empty lists build a `QList` explicitly.
template <class V> std::optional<QList<V>> listOf(std::initializer_list<V> items) { return QList<V>(items); }

// Each row is used in both directions, so its text must be exactly what is written and must also
// read back to the same record. Rows with several elements pin their order too. Limits are covered
// by values such as 65535 for the 16-bit handle and 4294967295 for a port. A few fields are
// written twice under the same or another name: `WEMBOType` stands on both sides of `GroupNumber`,
// and `PushTakes` is repeated as `PushTake`.
const RowCase rowCases[] = {
    {"disabled", [](Device& d) { d.Disabled = true; }, R"(<device id="7" disabled="True"><GroupNumber value="0"/></device>)"},
    {"type", [](Device& d) { d.Type = DeviceTypes::StationM33; },
     R"(<device id="7" disabled="False"><Type value="StationM33"/><GroupNumber value="0"/></device>)"},
    {"CobraNet group", [](Device& d) { d.Type = DeviceTypes::CobraNetGroup; },
     R"(<device id="7" disabled="False"><Type value="BroadcastGroup"/><AudioTransport value="CNet"/><GroupNumber value="0"/></device>)"},
    {"endpoint group", [](Device& d) { d.Type = DeviceTypes::IPEndpointGroup; },
     R"(<device id="7" disabled="False"><Type value="BroadcastGroup"/><AudioTransport value="RTP"/><GroupNumber value="0"/></device>)"},
    {"WEMBO type twice", [](Device& d) { d.WEMBOType = Types::WEMBOType::WemboB; },
     R"(<device id="7" disabled="False"><WEMBOType value="WemboB"/><GroupNumber value="0"/><WEMBOType value="WemboB"/></device>)"},
    {"group number", [](Device& d) { d.SystemNumber = 3; }, R"(<device id="7" disabled="False"><GroupNumber value="3"/></device>)"},
    {"mic numbers", [](Device& d) { d.MicNumbers = listOf<qint32>({11, 12}); },
     R"(<MicNumber instance="1" value="11"/><MicNumber instance="2" value="12"/>)"},
    {"default playlist", [](Device& d) { d.DefaultPlaylistID = 4; }, R"(<DefaultPlaylistID value="4"/>)"},
    {"playlists",
     [](Device& d) {
         // The two playlists have opposite flags, so swapping `HasText` and `HasDirection` would
         // show. The second has a null name, which has to appear as an empty `Description`
         // attribute instead of being left out.
         Model::Devices::GlimsyPlaylist fire{5, QStringLiteral("Fire"), true, false};
         Model::Devices::GlimsyPlaylist unnamed{6, QString(), false, true};
         d.Playlists = listOf({fire, unnamed});
     },
     R"(<Playlists><Playlist Id="5" Description="Fire" HasText="True" HasDirection="False"/>)"
     R"(<Playlist Id="6" Description="" HasText="False" HasDirection="True"/></Playlists>)"},
    {"empty playlists", [](Device& d) { d.Playlists = QList<Model::Devices::GlimsyPlaylist>(); }, "<Playlists/>"},
    {"default sign text", [](Device& d) { d.DefaultSignText = QStringLiteral("EXIT"); }, R"(<DefaultSignText value="EXIT"/>)"},
    {"default direction", [](Device& d) { d.DefaultDirection = QStringLiteral("Left"); }, R"(<DefaultDirection value="Left"/>)"},
    {"backup amplifier", [](Device& d) { d.BackupAmpInstalled = false; }, R"(<BackupAmpInstalled value="False"/>)"},
    {"output device", [](Device& d) { d.IsOutputDevice = true; }, R"(<IsOutputDevice value="True"/>)"},
    {"keypad lock", [](Device& d) { d.LockEnabled = true; }, R"(<LockEnabled value="True"/>)"},
    {"capsule test", [](Device& d) { d.TestMicCapsule = false; }, R"(<TestMicCapsule value="False"/>)"},
    {"user group", [](Device& d) { d.UserGroupID = 2; }, R"(<CompanyID value="2"/>)"},
    {"location escaped", [](Device& d) { d.Location = QStringLiteral("A & <B>"); }, R"(<Location value="A &amp; &lt;B>"/>)"},
    {"device name", [](Device& d) { d.DeviceName = QStringLiteral("amp-1"); }, R"(<DeviceName value="amp-1"/>)"},
    {"network",
     [](Device& d) { d.Network = DeviceFixtures::network("lan", "10.0.0.5", true); },
     R"(<Netmask value="255.255.255.0"/><Gateway value="10.0.0.1"/><IP instance="1" value="10.0.0.5" name="lan"/>)"
     R"(<MACAddress value="00:1D:C1:00:00:.5"/><IsDynamicIP value="True"/>)"},
    {"sound card", [](Device& d) { d.SoundCardIP = QStringLiteral("10.0.0.9"); }, R"(<SoundCardIP value="10.0.0.9"/>)"},
    {"mounting", [](Device& d) { d.IsHorizontal = true; }, R"(<IsHorizontal value="True"/>)"},
    {"owner", [](Device& d) { d.OwnerDeviceID = -1; }, R"(<OwnerDeviceID value="-1"/>)"},
    {"request prompt", [](Device& d) { d.IntercomRequestPromptID = 8; }, R"(<IntercomRequestPromptID value="8"/>)"},
    {"acknowledgement tone", [](Device& d) { d.IntercomRequestAcknowledgementToneID = 9; },
     R"(<IntercomRequestAcknowledgementToneID value="9"/>)"},
    {"handle", [](Device& d) { d.DeviceHandle = quint16(65535); }, R"(<DeviceHandle value="65535"/>)"},
    {"start", [](Device& d) { d.Start = 101; }, R"(<Start value="101"/>)"},
    {"total", [](Device& d) { d.Total = 16; }, R"(<Total value="16"/>)"},
    {"login timeout", [](Device& d) { d.LoginTimeout = 300; }, R"(<LoginTimeout value="300"/>)"},
    {"description", [](Device& d) { d.Description = QStringLiteral("Hall"); }, R"(<Desc value="Hall"/>)"},
    {"record zone", [](Device& d) { d.RecordZone = 3; }, R"(<RecordZone value="3"/>)"},
    {"message bus", [](Device& d) { d.VOSKELBus = 4; }, R"(<VOSKELBus value="4"/>)"},
    {"pull-up", [](Device& d) { d.PullUpResistor = true; }, R"(<Pullup value="True"/>)"},
    {"external source", [](Device& d) { d.ExternalSource = QStringLiteral("5,6"); }, R"(<ExternalSource value="5,6"/>)"},
    {"plain text", [](Device& d) { d.NonQivDdc = false; }, R"(<NonQivDdc value="False"/>)"},
    {"visual paging endpoint", [](Device& d) { d.EnhancedVisualPagingEndpoint = QStringLiteral("http://x/"); },
     R"(<EnhancedVisualPagingEndpoint value="http://x/"/>)"},
    {"M347", [](Device& d) { d.IsM347 = true; }, R"(<IsM347 value="True"/>)"},
    {"supervision", [](Device& d) { d.SupervisionMethod = QStringLiteral("ping"); d.SupervisionDetails = QStringLiteral("1s"); },
     R"(<SupervisionMethod value="ping"/><SupervisionDetails value="1s"/>)"},
    {"service ports", [](Device& d) { d.WCFPort = 4294967295u; d.ControllerWCFPort = 8080u; },
     R"(<WCFPort value="4294967295"/><ControllerWCFPort value="8080"/>)"},
    {"expansion", [](Device& d) { d.HasExpansion = true; }, R"(<HasExpansion value="True"/>)"},
    {"monitor points", [](Device& d) { d.ExternalPointsConfiguration = Types::ExternalPointsConfiguration::MonPointsB; },
     R"(<ExternalPointsConfiguration value="MonPointsB"/>)"},
    {"backup amplifier and switcher",
     [](Device& d) {
         // The elements spell the address names with `Ip` where the fields have `IP`. The two
         // fields of the backup amplifier also surround the two of the switcher, and this order is
         // part of the expected text.
         d.BackupPelkoDeviceID = 12;
         d.TovekDeviceID = 11;
         d.TovekIPAddress = QStringLiteral("10.0.0.11");
         d.BackupPelkoIPAddress = QStringLiteral("10.0.0.12");
     },
     R"(<BackupPelkoDeviceID value="12"/><TovekDeviceID value="11"/><TovekIpAddress value="10.0.0.11"/>)"
     R"(<BackupPelkoIpAddress value="10.0.0.12"/>)"},
    {"controller", [](Device& d) { d.ControllerIP = QStringLiteral("10.0.0.1"); }, R"(<ControllerIP value="10.0.0.1"/>)"},
    {"alert images: directions first, then the other playlists",
     [](Device& d) {
         // Category 5 is in both maps and gives one entry with both attributes. Category 3 has a
         // playlist and no direction, so it follows as an entry of its own without `Direction`.
         // The playlist map alone would give 5 and then 3 as well; the merging into one entry is
         // what this row adds.
         d.AlertImageToDirection = Model::OrderedMap<qint32, std::optional<QString>>{{5, QStringLiteral("N")}};
         d.AlertImageToPlaylistID = Model::OrderedMap<qint32, qint32>{{5, 2}, {3, 1}};
     },
     R"(<AlertImageEntry CategoryID="5" PlaylistID="2" Direction="N"/><AlertImageEntry CategoryID="3" PlaylistID="1"/>)"},
    {"external source bus", [](Device& d) { d.ExternalSourceBus = QStringLiteral("1,2"); }, R"(<ExternalSourceBus value="1,2"/>)"},
    {"local SIP address", [](Device& d) { d.LocalSipIpAddress = QStringLiteral("10.0.0.30"); }, R"(<LocalSipIp value="10.0.0.30"/>)"},
    {"ports and poll rate", [](Device& d) { d.CommandPort = 9000; d.ReportPort = 9001; d.PollRate = 500; },
     R"(<CommandPort value="9000"/><ReportPort value="9001"/><PollRate value="500"/>)"},
    {"push takes twice", [](Device& d) { d.PushTakes = true; }, R"(<PushTakes value="True"/><PushTake value="True"/>)"},
    {"text to speech", [](Device& d) { d.TTSEnabled = false; }, R"(<TTSEnabled value="False"/>)"},
    {"expansion ports", [](Device& d) { d.PalloType1 = Types::PalloType::JENO; d.PalloType3 = Types::PalloType::None; },
     R"(<PalloType instance="1" value="JENO"/><PalloType instance="3" value="None"/>)"},
    {"background music",
     [](Device& d) {
         // Seven separate fields with seven different values, so that two of them exchanged would
         // not go unnoticed. The negative level checks that the sign survives both ways.
         d.NumChannels = 4;
         d.FrameNumber = 2;
         d.SubUnit = 1;
         d.DefaultChannelLevel = -10;
         d.IsBGMSource = true;
         d.FirstBGMInput = 3;
         d.BGMDeviceID = 20;
     },
     R"(<NumChannels value="4"/><FrameNumber value="2"/><SubUnit value="1"/><DefaultChannelLevel value="-10"/>)"
     R"(<IsBGMSource value="True"/><FirstBGMInput value="3"/><BGMDeviceID value="20"/>)"},
    {"model", [](Device& d) { d.Model = QStringLiteral("VFM"); }, R"(<Model value="VFM"/>)"},
    {"monitor speaker", [](Device& d) { d.MonitorEnabled = true; }, R"(<MonitorEnabled value="True"/>)"},
    {"RTP",
     [](Device& d) {
         d.LocalReceivePort = 5006;
         d.RemoteReceivePort = 5004;
         d.RTPMode = true;
         d.TimeSlice = 20;
     },
     R"(<LocalReceivePort value="5006"/><RemoteReceivePort value="5004"/><RTPMode value="True"/><TimeSlice value="20"/>)"},
    {"channel by number", [](Device& d) { d.InputOutputChannel = Types::QUELMChannelNumber::Ch2A; }, R"(<Channel value="3"/>)"},
    {"bus and nodes", [](Device& d) { d.Bus = 1; d.NodeID = 1005; d.NodeIDOffset = 1000; d.AccessCode = 501; },
     R"(<Bus value="1"/><NodeID value="1005"/><NodeIDOffset value="1000"/><AccessCode value="501"/>)"},
    {"dial-out timeouts in milliseconds",
     [](Device& d) {
         // The fields hold seconds and the elements milliseconds: 2.5 becomes 2500 and 30 becomes
         // 30000. Both products are whole numbers, which matters because the reader accepts whole
         // milliseconds alone.
         d.DialoutRingingTimeoutSeconds = 2.5f;
         d.DialoutUserInactivityTimeoutSeconds = 30.0f;
     },
     R"(<DialoutRingingTimeoutMS value="2500"/><DialoutUserInactivityTimeoutMS value="30000"/>)"},
    {"telephone",
     [](Device& d) {
         d.PhoneEchoCancellationTimeMS = 128;
         d.PhoneNoiseFloorLevel = -60;
         d.PhoneMenuRepeatCount = 3;
     },
     R"(<PhoneEchoCancellationTimeMS value="128"/><PhoneNoiseFloorLevel value="-60"/><PhoneMenuRepeatCount value="3"/>)"},
    {"multicast", [](Device& d) { d.MulticastGroup = QStringLiteral("239.1.1.1"); }, R"(<MulticastGroup value="239.1.1.1"/>)"},
    {"BGM bundle", [](Device& d) { d.BGMBundle = 401; }, R"(<BGMBundle value="401"/>)"},
    {"bus manager", [](Device& d) { d.BusManagerIP = QStringLiteral("10.0.0.50"); }, R"(<BusManagerIP value="10.0.0.50"/>)"},
    {"master, source and transmitter",
     [](Device& d) {
         d.MasterDeviceID = 18;
         d.ExternalSourceID = 17;
         d.InputTransmitter = 3;
     },
     R"(<MasterDeviceID value="18"/><ExternalSourceID value="17"/><InputTransmitter value="3"/>)"},
    {"codec with its sample rate", [](Device& d) { d.Codec = Types::RtpCodec::G722; d.SampleRate = 16000; },
     R"(<Codec Name="G722" SampleRate="16000"/>)"},
    {"sample rate alone", [](Device& d) { d.SampleRate = 16000; }, R"(<SampleRate value="16000"/>)"},
    // A codec without its sample rate used to be left out, and lost.
    {"codec alone", [](Device& d) { d.Codec = Types::RtpCodec::PCMA; }, R"(<Codec Name="PCMA"/>)"},
    {"bit depth", [](Device& d) { d.BitDepth = 16; }, R"(<BitDepth value="16"/>)"},
    {"local zone groups in slot order", [](Device& d) { d.MicLocal4ID = 9; d.MicLocal1ID = 6; },
     R"(<MicLocalZoneGroup instance="1" value="6"/><MicLocalZoneGroup instance="4" value="9"/>)"},
    {"version", [](Device& d) { d.Version = QStringLiteral("5.2"); }, R"(<Version value="5.2"/>)"},
    {"template", [](Device& d) { d.ButtonTemplateID = 16; }, R"(<TemplateID value="16"/>)"},
    {"English", [](Device& d) { d.Language = Types::MicLanguages::English; }, R"(<Language value="en-US"/>)"},
    {"French", [](Device& d) { d.Language = Types::MicLanguages::French; }, R"(<Language value="fr-FR"/>)"},
    {"Spanish", [](Device& d) { d.Language = Types::MicLanguages::Spanish; }, R"(<Language value="es-ES"/>)"},
    {"German", [](Device& d) { d.Language = Types::MicLanguages::German; }, R"(<Language value="de-DE"/>)"},
    {"Chinese", [](Device& d) { d.Language = Types::MicLanguages::Chinese; }, R"(<Language value="zh-CN"/>)"},
    {"Korean", [](Device& d) { d.Language = Types::MicLanguages::Korean; }, R"(<Language value="ko-KR"/>)"},
    {"emergency paging",
     [](Device& d) {
         // The four fields share one element, and the attribute names are shorter than the field
         // names: the button number goes to `ButtonNum` and the entry code to `ButtonEC`. The
         // enabled flag has to be set, since without it the element is not written at all.
         d.EmergencyPagingEnabled = true;
         d.EmergencyPagingBundle = 3;
         d.EmergencyPagingButtonNumber = 2;
         d.EmergencyPagingEntryCode = 44;
     },
     R"(<EmergencyPaging Enabled="True" Bundle="3" ButtonNum="2" ButtonEC="44"/>)"},
    {"emergency paging switched off", [](Device& d) { d.EmergencyPagingEnabled = false; }, R"(<EmergencyPaging Enabled="False"/>)"},
    {"logic inputs",
     [](Device& d) {
         // Logic inputs write their flags in lower case, `true`, while the device's own elements
         // use `True`. The second input leaves its three optional fields unset, and each unset
         // field drops its attribute, so that `id` is all that remains.
         Model::Devices::LogicInput door{1, QStringLiteral("Door"), true, 0.5};
         Model::Devices::LogicInput bare{2, std::nullopt, std::nullopt, std::nullopt};
         d.LogicInputs = listOf({door, bare});
     },
     R"(<logic_inputs><logic_input id="1" description="Door" supervised="true" latch_seconds="0.5"/>)"
     R"(<logic_input id="2"/></logic_inputs>)"},
    {"empty logic inputs", [](Device& d) { d.LogicInputs = QList<Model::Devices::LogicInput>(); }, "<logic_inputs/>"},
    {"co-controllers", [](Device& d) { d.CoControllerIPs = listOf<QString>({QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")}); },
     R"(<CoControllerIP value="10.0.0.2"/><CoControllerIP value="10.0.0.3"/>)"},
    {"levels in the order they were added",
     [](Device& d) {
         // The names are deliberately not in alphabetical order: sorted, `BGMLevel` would come
         // first. Only the first number of a level reaches the attribute. The second is 0 here so
         // that the record read back can equal this one.
         d.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{
             {QStringLiteral("PagingLevel"), Model::Level{-12.5, 0}}, {QStringLiteral("BGMLevel"), Model::Level{3, 0}}};
     },
     R"(<Levels PagingLevel="-12.5" BGMLevel="3"/>)"},
    {"intercom tone alone",
     [](Device& d) { d.IntercomToneID = 4; },
     R"(<AnnouncementRequestSettings><AnnouncementRequestSetting><Type value="Intercom,Monitor"/><Tone value="4"/>)"
     R"(</AnnouncementRequestSetting></AnnouncementRequestSettings>)"},
    {"intercom request settings",
     [](Device& d) {
         // All three IDs share one setting, in the order chime, tone, announcement class. The row
         // before this one sets the tone alone and shows that the unset ones leave no empty
         // elements behind.
         d.IntercomChimeID = 1;
         d.IntercomToneID = 2;
         d.IntercomAnnouncementClassID = 3;
     },
     R"(<AnnouncementRequestSettings><AnnouncementRequestSetting><Type value="Intercom,Monitor"/><Chime value="1"/>)"
     R"(<Tone value="2"/><AnncID value="3"/></AnnouncementRequestSetting></AnnouncementRequestSettings>)"},
};

} // namespace

// Runs the table in both directions. The exact text comparison finds wrong names, formats and
// order; reading that text back finds values that are written but not understood. Both are
// expectations and not assertions, so one bad row does not hide those after it.
TEST(DeviceXmlSerializer, EveryRowWritesItsElementAndReadsBack)
{
    for (const auto& c : rowCases) {
        Device d;
        // The ID is set before the row's own change, as both forms of expected text contain
        // `id="7"`.
        d.ID = 7;
        c.set(d);
        const std::string element = build<DeviceXmlSerializer>(d);
        EXPECT_EQ(element, expectedElement(c)) << c.row;
        // The whole record is compared and not just the field of the row, so a reader that fills a
        // second field by mistake fails here as well.
        EXPECT_TRUE(RecordsEqual(d, load<DeviceXmlSerializer>(element.c_str()))) << c.row;
    }
}

// Gathers values that are present in the record but must leave no trace in the element. They are
// set on one device, and a single comparison with an otherwise plain element covers them together.
TEST(DeviceXmlSerializer, ValuesThatAreNotWritten)
{
    Device d;
    d.ID = 7;
    // An all-zero bus manager address counts as no address. It is set as a real text here, so the
    // writer has to look at the value and not merely at whether the field is set.
    d.BusManagerIP = QStringLiteral("0.0.0.0");
    d.EmergencyPagingBundle = 3;         // without the enabled flag
    d.Location = QStringLiteral("  ");   // blank texts are left out
    d.MonitorTest.emplace();             // travels as a document of its own
    // The map is present, but its one name has no level. The `Levels` element is therefore still
    // written, with no attribute for that name, which gives `<Levels/>`.
    d.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QStringLiteral("PagingLevel"), std::nullopt}};
    EXPECT_EQ(build<DeviceXmlSerializer>(d), plain("<Levels/>"));

    // A field that is set but holds a null text must come back unset. That differs from reading an
    // explicit `value=""`, which for `Location` is kept as an empty text.
    d.BusManagerIP = QString();
    EXPECT_EQ(load<DeviceXmlSerializer>(build<DeviceXmlSerializer>(d).c_str()).BusManagerIP, std::nullopt);
}

// Hands small elements to the reader and checks the fields that result. Most of these inputs are
// forms the writer does not produce, such as other letter cases, gaps, unreadable numbers and
// elements without a value, and the reader has to settle on a definite answer for each without
// failing.
TEST(DeviceXmlSerializer, ReadingRules)
{
    // `children` goes inside a `device` element that has ID 7 and nothing else, so the first case,
    // with empty children, really has no `GroupNumber`. `check` returns nothing, which the
    // `ASSERT_` macros need in order to leave it early.
    struct ReadCase {
        const char* rule;
        const char* children;
        std::function<void(const Device&)> check;
    };
    // Here an unreadable value usually leaves its field unset, or at a default such as system 1.
    // Numbers without a matching enum member are kept as that number, as with type 999 and channel
    // 99, whereas unknown names are dropped. The handle is cut to 16 bits: 70000 - 65536 = 4464.
    // Microphone numbers are collected from instance 1 upwards, and a missing instance counts as
    // 1, so 10 and 20 are taken and 40 at instance 4 is lost behind the gap at 3.
    const ReadCase cases[] = {
        {"missing group number is system 1", "", [](const Device& d) { EXPECT_EQ(d.SystemNumber, 1); }},
        {"unreadable group number is system 1", R"(<GroupNumber value="x"/>)", [](const Device& d) { EXPECT_EQ(d.SystemNumber, 1); }},
        {"type in any case", R"(<Type value="cobranetgroup"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::CobraNetGroup); }},
        {"type no member names", R"(<Type value="Toaster"/>)", [](const Device& d) { EXPECT_EQ(d.Type, std::nullopt); }},
        {"type as a number without member", R"(<Type value="999"/>)", [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes(999)); }},
        {"broadcast group without transport", R"(<Type value="BroadcastGroup"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::BroadcastGroup); }},
        {"transport by number", R"(<Type value="BroadcastGroup"/><AudioTransport value="0"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::CobraNetGroup); }},
        {"transport in any case", R"(<AudioTransport value="rtp"/><Type value="BroadcastGroup"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::IPEndpointGroup); }},
        {"other transport leaves the group", R"(<Type value="BroadcastGroup"/><AudioTransport value="Dante"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::BroadcastGroup); }},
        {"transport only for broadcast groups", R"(<Type value="StationM33"/><AudioTransport value="CNet"/>)",
         [](const Device& d) { EXPECT_EQ(d.Type, DeviceTypes::StationM33); }},
        {"language codes in exact letters", R"(<Language value="DE-de"/>)", [](const Device& d) { EXPECT_EQ(d.Language, std::nullopt); }},
        {"handle keeps its low 16 bits", R"(<DeviceHandle value="70000"/>)",
         [](const Device& d) { EXPECT_EQ(d.DeviceHandle, quint16(4464)); }},
        {"mic numbers up to the first gap",
         R"(<MicNumber instance="4" value="40"/><MicNumber instance="2" value="20"/><MicNumber value="10"/>)",
         [](const Device& d) { EXPECT_EQ(d.MicNumbers, (QList<qint32>{10, 20})); }},
        {"no first mic number, no list", R"(<MicNumber instance="1" value="x"/><MicNumber instance="2" value="20"/>)",
         [](const Device& d) { EXPECT_EQ(d.MicNumbers, std::nullopt); }},
        {"channel without member", R"(<Channel value="99"/>)",
         [](const Device& d) { EXPECT_EQ(d.InputOutputChannel, Types::QUELMChannelNumber(99)); }},
        {"milliseconds must be whole", R"(<DialoutRingingTimeoutMS value="2500.5"/><DialoutUserInactivityTimeoutMS value="1500"/>)",
         [](const Device& d) {
             // 2500.5 is a valid number but not a whole one, so the field stays unset and is not
             // rounded. The second element is read independently of the first: 1500 / 1000 is 1.5,
             // which a float holds exactly, and so a plain equality check is enough.
             EXPECT_EQ(d.DialoutRingingTimeoutSeconds, std::nullopt);
             EXPECT_EQ(d.DialoutUserInactivityTimeoutSeconds, 1.5f);
         }},
        {"mic model before model", R"(<Model value="Y"/><MicModel value="X"/>)",
         [](const Device& d) { EXPECT_EQ(d.Model, QStringLiteral("X")); }},
        {"blank mic model falls back", R"(<MicModel value=" "/><Model value="Y"/>)",
         [](const Device& d) { EXPECT_EQ(d.Model, QStringLiteral("Y")); }},
        {"only PushTakes is read", R"(<PushTake value="True"/>)", [](const Device& d) { EXPECT_EQ(d.PushTakes, std::nullopt); }},
        {"port with spaces", R"(<WCFPort value=" 80 "/>)", [](const Device& d) { EXPECT_EQ(d.WCFPort, 80u); }},
        {"element without value", R"(<WCFPort/><LocalSipIp/><Location/>)",
         [](const Device& d) {
             // A missing `value` attribute is passed over quietly. This is not the same as an
             // empty one: `<WCFPort value=""/>` makes the read fail, and an empty `Location` is
             // kept as empty text.
             EXPECT_EQ(d.WCFPort, std::nullopt);
             EXPECT_EQ(d.LocalSipIpAddress, std::nullopt);
             EXPECT_EQ(d.Location, std::nullopt);
         }},
        {"empty text is kept", R"(<Location value=""/>)", [](const Device& d) { EXPECT_EQ(d.Location, QString("")); }},
        {"codec name that is no codec", R"(<Codec Name="Opus" SampleRate="8000"/><SampleRate value="16000"/>)",
         [](const Device& d) {
             // An unknown name discards the whole `Codec` element, including its rate of 8000. The
             // separate `SampleRate` element then supplies 16000.
             EXPECT_EQ(d.Codec, std::nullopt);
             EXPECT_EQ(d.SampleRate, 16000);
         }},
        {"codec in any case takes its own rate", R"(<SampleRate value="16000"/><Codec Name="g722" SampleRate="x"/>)",
         [](const Device& d) {
             // Once the codec name is recognised, the rate comes from the `Codec` element alone.
             // Its `x` is unreadable, so the rate ends up unset, and the 16000 of the separate
             // element is not used as a fallback.
             EXPECT_EQ(d.Codec, Types::RtpCodec::G722);
             EXPECT_EQ(d.SampleRate, std::nullopt);
         }},
        {"emergency paging attributes", R"(<EmergencyPaging Enabled="false" Bundle="x" ButtonEC="7"/>)",
         [](const Device& d) {
             // Each attribute is judged on its own: the unreadable `Bundle` is left unset and does
             // not stop `ButtonEC` after it from being read. The flag is accepted in lower case
             // although the device writes `False`.
             EXPECT_EQ(d.EmergencyPagingEnabled, false);
             EXPECT_EQ(d.EmergencyPagingBundle, std::nullopt);
             EXPECT_EQ(d.EmergencyPagingEntryCode, 7);
         }},
        {"expansion port by name in any case or left", R"(<PalloType instance="2" value="pallo"/><PalloType instance="3" value="x"/>)",
         [](const Device& d) {
             // The instance number selects the field, so 2 and 3 fill `PalloType2` and
             // `PalloType3` with no need for an instance 1. An unknown name leaves its field unset
             // and does not turn into the member `None`.
             EXPECT_EQ(d.PalloType2, Types::PalloType::Pallo);
             EXPECT_EQ(d.PalloType3, std::nullopt);
         }},
        {"intercom settings at any depth, the last match wins",
         R"(<a><AnnouncementRequestSetting><Type value="Monitor"/><Tone value="1"/><Chime value="2"/></AnnouncementRequestSetting></a>)"
         R"(<AnnouncementRequestSettings><AnnouncementRequestSetting><Type value="Intercom"/><Tone value="3"/></AnnouncementRequestSetting>)"
         R"(<AnnouncementRequestSetting><Type value="Paging"/><Tone value="x"/></AnnouncementRequestSetting></AnnouncementRequestSettings>)",
         [](const Device& d) {
             // The first two settings match, and the later one replaces the earlier as a whole:
             // tone 3 wins, and chime 2 of the first is not carried over, so the chime is unset.
             // The `Paging` setting does not match, so its tone `x` is not even converted; in a
             // matching setting the same text would fail the read.
             EXPECT_EQ(d.IntercomToneID, 3);
             EXPECT_EQ(d.IntercomChimeID, std::nullopt);
         }},
        {"levels: only names ending in Level, non-numbers read -20",
         R"(<Levels PagingLevel=" -12.5 " Gain="3" BGMLevel="loud" pagingLEVEL="1"/>)",
         [](const Device& d) {
             // Without this assertion the next statements would dereference an empty optional. Of
             // the four attributes two survive: `Gain` does not end in `Level`, and `pagingLEVEL`
             // does not end in it in these exact letters. The spaces around -12.5 are tolerated,
             // and `loud` becomes the fallback -20, not a missing entry.
             ASSERT_TRUE(d.LevelsDictionary);
             EXPECT_EQ(d.LevelsDictionary->keys(), (QList<QString>{QStringLiteral("PagingLevel"), QStringLiteral("BGMLevel")}));
             EXPECT_EQ(d.LevelsDictionary->value(QStringLiteral("PagingLevel"))->CurrentValue, -12.5);
             EXPECT_EQ(d.LevelsDictionary->value(QStringLiteral("BGMLevel"))->CurrentValue, -20.0);
         }},
        {"playlists without a readable ID are skipped",
         R"(<Playlists><Playlist Id="x"/><Playlist Id="3" HasText="yes"/><Other Id="4"/></Playlists>)",
         [](const Device& d) {
             // The playlist with ID `x` is skipped and `Other` is not a playlist, which leaves ID
             // 3. Its `HasText` of `yes` is not a true value, and its missing `Description` reads
             // as an empty text.
             ASSERT_TRUE(d.Playlists);
             ASSERT_EQ(d.Playlists->size(), 1);
             EXPECT_EQ(d.Playlists->at(0).Id, 3);
             EXPECT_EQ(d.Playlists->at(0).Description, QString(""));
             EXPECT_FALSE(d.Playlists->at(0).HasText);
         }},
        {"co-controllers without a value are skipped", R"(<CoControllerIP/><CoControllerIP value="10.0.0.2"/>)",
         [](const Device& d) { EXPECT_EQ(d.CoControllerIPs, (QList<QString>{QStringLiteral("10.0.0.2")})); }},
        {"co-controllers all without value", R"(<CoControllerIP/>)",
         [](const Device& d) { EXPECT_EQ(d.CoControllerIPs, QList<QString>()); }},
        {"alert images: one category in each map",
         R"(<AlertImageEntry CategoryID="5" PlaylistID="2"/><AlertImageEntry CategoryID="5" Direction="N"/>)"
         R"(<AlertImageEntry PlaylistID="9"/><AlertImageEntry CategoryID="6" PlaylistID="x"/>)",
         [](const Device& d) {
             // Category 5 occurs in two entries, one for each map, which is allowed; the same
             // attribute twice for one category would be a failure. The entry without a category
             // and the one with playlist `x` add nothing, so 5 remains the only playlist key.
             ASSERT_TRUE(d.AlertImageToPlaylistID);
             ASSERT_TRUE(d.AlertImageToDirection);
             EXPECT_EQ(d.AlertImageToPlaylistID->keys(), QList<qint32>{5});
             EXPECT_EQ(d.AlertImageToDirection->value(5), QStringLiteral("N"));
         }},
    };
    for (const auto& c : cases) {
        const std::string element = std::string(R"(<device id="7">)") + c.children + "</device>";
        // The expectations sit in the lambdas of the table and some look alike, so the trace adds
        // the name of the rule to any failure inside `check`.
        SCOPED_TRACE(c.rule);
        c.check(load<DeviceXmlSerializer>(element.c_str()));
    }
}

// Covers the attributes of the element itself: `id` falls back to 0, and `disabled` is true for
// `true` in any letter case and false for other words.
TEST(DeviceXmlSerializer, IdentityAttributes)
{
    // The name of the element is not examined, so `anything` is read like `device`. An unreadable
    // ID gives 0 and not a failure.
    EXPECT_EQ(load<DeviceXmlSerializer>(R"(<anything id="x" disabled="yes"/>)").ID, 0);
    EXPECT_TRUE(load<DeviceXmlSerializer>(R"(<device disabled="TRUE"/>)").Disabled);
    EXPECT_FALSE(load<DeviceXmlSerializer>(R"(<device disabled="yes"/>)").Disabled);

    // A record that already has its ID keeps it.
    Device kept;
    // An ID other than 0 counts as already given. A caller that reuses one record for elements of
    // different devices therefore keeps the first ID unless it resets it.
    kept.ID = 3;
    // The serializer works on the record it is given, so `LoadXml` changes `kept` itself and there
    // is no result to fetch afterwards.
    DeviceXmlSerializer reader(kept);
    // The document needs a name of its own, because a pugixml node is just a handle into its
    // document and would dangle if the document were a temporary.
    const auto document = XmlTest::parse(R"(<device id="9"/>)");
    reader.LoadXml(document.document_element());
    EXPECT_EQ(kept.ID, 3);
}

// Lists the inputs for which the reader gives up with `XmlReadError` instead of leaving a field
// unset: malformed service ports, a bad number in a matching intercom setting, and a category that
// is given the same thing twice.
TEST(DeviceXmlSerializer, FailingReads)
{
    // `message` need only be a part of the error text, so some cases pin the full wording and
    // others just the name of the element or the offending value. 4294967296 is one more than the
    // largest unsigned 32-bit number, which the table of rows writes and reads successfully. In
    // the last case the second `Direction` is empty and still counts as a repetition.
    const struct {
        const char* children;
        const char* message;
    } cases[] = {
        {R"(<WCFPort value="-1"/>)", "value element `WCFPort` of `device`: '-1' is not an unsigned 32-bit number"},
        {R"(<WCFPort value="80a"/>)", "'80a'"},
        {R"(<WCFPort value=""/>)", "WCFPort"},
        {R"(<ControllerWCFPort value="4294967296"/>)", "ControllerWCFPort"},
        {R"(<AnnouncementRequestSettings><AnnouncementRequestSetting><Type value="Intercom,Monitor"/><Tone value="x"/>)"
         R"(</AnnouncementRequestSetting></AnnouncementRequestSettings>)",
         "value element `Tone` of `AnnouncementRequestSetting`: 'x' is not an integer"},
        {R"(<AlertImageEntry CategoryID="5" PlaylistID="1"/><AlertImageEntry CategoryID="5" PlaylistID="2"/>)",
         "`AlertImageEntry` of `device`: category 5 has a `PlaylistID` twice"},
        {R"(<AlertImageEntry CategoryID="5" Direction="N"/><AlertImageEntry CategoryID="5" Direction=""/>)", "`Direction` twice"},
    };
    for (const auto& c : cases) {
        const std::string element = std::string("<device>") + c.children + "</device>";
        // The exception is caught by hand because its text is examined, which `EXPECT_THROW` would
        // not allow. If nothing is thrown, the failure has to be reported explicitly, or the case
        // would pass unnoticed. An exception of another type is not caught here and fails the
        // test.
        try {
            load<DeviceXmlSerializer>(element.c_str());
            ADD_FAILURE() << "no failure for " << c.children;
        } catch (const XmlReadError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
    }
}

// Level names come from data and become attribute names, so they can be impossible in XML. The
// writer must then throw `ArgumentError` and leave the parent node as it was, without a partly
// filled `device` child.
TEST(DeviceXmlSerializer, NameThatIsNoAttributeNameWritesNothing)
{
    // These are four ways to break an attribute name: a space inside, a digit at the start, a
    // quotation mark, and no characters at all.
    for (const char* name : {"Paging Level", "1Level", "a\"b", ""}) {
        Device d;
        d.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QString::fromUtf8(name), Model::Level{1, 0}}};
        // `AppendXml` is used with a parent made here, since the parent has to be inspected after
        // the exception. A method that returns a new document would leave nothing to look at.
        pugi::xml_document document;
        pugi::xml_node devices = document.append_child("devices");
        EXPECT_THROW(DeviceXmlSerializer(d).AppendXml(devices), ArgumentError) << name;
        EXPECT_FALSE(devices.first_child()) << name;
    }
    // A zone that cannot be written leaves no half-written device either.
    Device withZone;
    // The bad name sits one level deeper, in a zone, so it comes to light while a child of the
    // device is being written. The guarantee for the parent has to hold in this case too.
    Model::Zone zone;
    zone.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{{QStringLiteral("bad name"), {}}};
    withZone.Zones = QList<Model::Zone>{zone};
    pugi::xml_document document;
    pugi::xml_node devices = document.append_child("devices");
    EXPECT_THROW(DeviceXmlSerializer(withZone).AppendXml(devices), ArgumentError);
    EXPECT_FALSE(devices.first_child());

    Device fine;
    // Digits, underscore, full stop and hyphen are allowed after the first character. The test
    // stops at writing, because the reader keeps only names that end in `Level` and would drop
    // this one.
    fine.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QStringLiteral("Zone_1.Level-A"), Model::Level{1, 0}}};
    EXPECT_NO_THROW(DeviceXmlSerializer(fine).BuildXml());
}

TEST(DeviceXmlSerializer, AddressesOfOtherTypes)
{
    Device d;
    d.ID = 7;
    d.Type = DeviceTypes::NetAmpA;
    d.Network.emplace().IpAddress = QStringLiteral("10.0.0.5");
    Model::Devices::SubUnit first;
    first.Network.emplace().IpAddress = QStringLiteral("10.0.0.6");
    // This sub-unit has no network at all, unlike the next one, whose network exists but has no
    // address. The writer treats the two differently.
    Model::Devices::SubUnit withoutNetwork;
    Model::Devices::SubUnit third;
    third.Network.emplace(); // no address yet
    d.SubUnits = QList<Model::Devices::SubUnit>{first, withoutNetwork, third};
    EXPECT_EQ(build<DeviceXmlSerializer>(d),
              R"(<device id="7" disabled="False"><Type value="NetAmpA"/><GroupNumber value="0"/>)"
              R"(<IP instance="1" value="10.0.0.5" name="primary"/><IP instance="2" value="10.0.0.6" name="primary"/>)"
              R"(<IP instance="3" value="0.0.0.0" name="primary"/><IsDynamicIP value="False"/></device>)");

    const Device read = load<DeviceXmlSerializer>(build<DeviceXmlSerializer>(d).c_str());
    ASSERT_TRUE(read.Network);
    // Instance 1 goes back to the device itself, together with the name `primary`, which the
    // record did not have before it was written.
    EXPECT_EQ(read.Network->IpAddress, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(read.Network->Name, QStringLiteral("primary"));
    ASSERT_TRUE(read.SubUnits);
    ASSERT_EQ(read.SubUnits->size(), 2);
    EXPECT_EQ(read.SubUnits->at(0).SubUnitType, QStringLiteral("cobranet"));
    EXPECT_EQ(read.SubUnits->at(0).Network->IpAddress, QStringLiteral("10.0.0.6"));
    EXPECT_EQ(read.SubUnits->at(1).Network->IpAddress, QStringLiteral("0.0.0.0"));

    // A device without a network of its own still names every address "primary".
    d.Network.reset();
    // With the device's own network gone, the first sub-unit moves up to instance 1 and the other
    // to 2. `IsDynamicIP` disappears as well, since it belongs to that network.
    EXPECT_EQ(build<DeviceXmlSerializer>(d),
              R"(<device id="7" disabled="False"><Type value="NetAmpA"/><GroupNumber value="0"/>)"
              R"(<IP instance="1" value="10.0.0.6" name="primary"/><IP instance="2" value="0.0.0.0" name="primary"/></device>)");
}

// A bridge is reached at its first interface: its addresses are its interfaces', and reading them
// gives back the same interfaces, however often the element is written and read.
TEST(DeviceXmlSerializer, BridgeAddressesAreItsInterfacesOnEveryPass)
{
    for (const auto type : {DeviceTypes::AudioBridgeCobranet, DeviceTypes::AudioBridgeCobranetDante}) {
        // Both bridge types run through the same body, so a failure has to say which of them it
        // came from.
        SCOPED_TRACE(Types::enumToString(type).toStdString());
        Device d;
        d.ID = 7;
        d.Type = type;
        // This address differs from all four interface addresses on purpose, so that its absence
        // from the text can be checked below.
        d.Network.emplace().IpAddress = QStringLiteral("10.0.0.42");
        // Made in place: GCC 12 at -O3 takes a moved unit's unset optional lists for
        // uninitialised reads.
        QList<Model::Devices::SubUnit> units(4);
        for (int i = 0; i < 4; ++i) {
            Model::Devices::SubUnit& unit = units[i];
            unit.Network.emplace().IpAddress = QStringLiteral("10.0.0.%1").arg(43 + i);
            // The Dante bridge's second and fourth interfaces are its modules.
            if (type == DeviceTypes::AudioBridgeCobranetDante && i % 2 == 1)
                unit.SubUnitType = QStringLiteral("dante");
        }
        d.SubUnits = units;
        const std::string once = build<DeviceXmlSerializer>(d);
        EXPECT_NE(once.find(R"(<IP instance="1" value="10.0.0.43")"), std::string::npos) << once;
        EXPECT_EQ(once.find("10.0.0.42"), std::string::npos) << once;
        const Device read = load<DeviceXmlSerializer>(once.c_str());
        // The size is checked before the loop indexes the list. The number must stay at four: if
        // the bridge's own address were written as well, every interface would move by one place.
        ASSERT_TRUE(read.SubUnits && read.SubUnits->size() == 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(read.SubUnits->at(i).Network->IpAddress, QStringLiteral("10.0.0.%1").arg(43 + i)) << i;
        EXPECT_EQ(read.Network->IpAddress, QStringLiteral("10.0.0.43"));
        // The device read back now has both its own address and a first interface with the same
        // one. Writing it again must not turn that into two elements, and the identical text shows
        // that it does not.
        EXPECT_EQ(build<DeviceXmlSerializer>(read), once) << "a second pass";
    }
}

// Checks when reading creates a `Network` and which `IP` element supplies its parts. A mask or a
// name is enough to create one, while the dynamic flag by itself is not.
TEST(DeviceXmlSerializer, AddressesMakeOrDropTheNetwork)
{
    EXPECT_FALSE(load<DeviceXmlSerializer>(R"(<device><IsDynamicIP value="True"/></device>)").Network);

    const Device maskOnly = load<DeviceXmlSerializer>(R"(<device><Netmask value="255.0.0.0"/></device>)");
    ASSERT_TRUE(maskOnly.Network);
    EXPECT_EQ(maskOnly.Network->SubnetMask, QStringLiteral("255.0.0.0"));
    // The mask does not bring invented values with it: address and name stay unset, and the name
    // is not filled with `primary`, which is a matter of writing.
    EXPECT_EQ(maskOnly.Network->IpAddress, std::nullopt);
    EXPECT_EQ(maskOnly.Network->Name, std::nullopt);
    EXPECT_FALSE(maskOnly.SubUnits);

    // The name comes from the first instance even when it has no address.
    const Device named = load<DeviceXmlSerializer>(R"(<device><IP name="lan"/><IP instance="2" value="10.0.0.6"/></device>)");
    ASSERT_TRUE(named.Network);
    EXPECT_EQ(named.Network->Name, QStringLiteral("lan"));
    EXPECT_EQ(named.Network->IpAddress, std::nullopt);
    EXPECT_FALSE(named.SubUnits);

    // Name and address both come from the first instance 1, wherever it stands among the others.
    const Device later = load<DeviceXmlSerializer>(R"(<device><IP instance="2" value="b" name="two"/><Netmask value="255.0.0.0"/>)"
                                                   R"(<IP value="a" name="one"/><IP instance="1" value="c" name="again"/></device>)");
    ASSERT_TRUE(later.Network);
    // Two elements count as instance 1: the one without an `instance` attribute and the last one.
    // The former stands first in the document, so `one` and `a` win over `again` and `c`. The
    // letters also show that the addresses are taken as text without a check of their format.
    EXPECT_EQ(later.Network->Name, QStringLiteral("one"));
    EXPECT_EQ(later.Network->IpAddress, QStringLiteral("a"));
    ASSERT_TRUE(later.SubUnits);
    EXPECT_EQ(later.SubUnits->at(0).Network->IpAddress, QStringLiteral("b"));
}

// For this bridge type, reading makes exactly four sub-units as soon as there is an address,
// alternating between the kinds `cobranet` and `dante`. Too many addresses are cut off, and too
// few leave interfaces without one.
TEST(DeviceXmlSerializer, BridgeAddressesMakeFourAlternatingSubUnits)
{
    const Device d = load<DeviceXmlSerializer>(
        R"(<device><Type value="AudioBridgeCobranetDante"/><IP instance="1" value="10.0.0.1" name="net"/>)"
        R"(<IP instance="2" value="10.0.0.2"/><IP instance="3" value="10.0.0.3"/><IP instance="4" value="10.0.0.4"/>)"
        R"(<IP instance="5" value="10.0.0.5"/></device>)");
    ASSERT_TRUE(d.Network);
    EXPECT_EQ(d.Network->IpAddress, QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(d.SubUnits);
    // Five addresses were given, and the fifth is dropped.
    ASSERT_EQ(d.SubUnits->size(), 4);
    const char* kinds[] = {"cobranet", "dante", "cobranet", "dante"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.SubUnits->at(i).SubUnitType, QString::fromLatin1(kinds[i])) << i;
        // Interface `i` has instance `i + 1`, so the first address belongs to both the device and
        // its first interface. For other types the sub-units begin at instance 2.
        EXPECT_EQ(d.SubUnits->at(i).Network->IpAddress, QStringLiteral("10.0.0.%1").arg(i + 1)) << i;
    }

    // One address is enough to make the four.
    const Device one = load<DeviceXmlSerializer>(R"(<device><Type value="AudioBridgeCobranetDante"/><IP value="10.0.0.1"/></device>)");
    ASSERT_TRUE(one.SubUnits);
    ASSERT_EQ(one.SubUnits->size(), 4);
    // The interface still has a network object, just without an address, which is why it can be
    // dereferenced here.
    EXPECT_EQ(one.SubUnits->at(3).Network->IpAddress, std::nullopt);

    // And the four hold still: the interfaces without an address are not written as "0.0.0.0"
    // (the first pass adds the bridge's two modules, as a bridge always has them).
    Device own;
    // This device starts with its own address and no sub-units, so the four interfaces first
    // appear when its text is read.
    own.ID = 1;
    own.Type = DeviceTypes::AudioBridgeCobranetDante;
    own.Network.emplace().IpAddress = QStringLiteral("10.0.0.1");
    const Device read = load<DeviceXmlSerializer>(build<DeviceXmlSerializer>(own).c_str());
    const std::string second = build<DeviceXmlSerializer>(read);
    EXPECT_EQ(second.find("0.0.0.0"), std::string::npos) << second;
    const Device again = load<DeviceXmlSerializer>(second.c_str());
    // The comparison begins with the second text and not the first, because the first pass still
    // changes the element by adding the modules. From then on, reading and writing must leave it
    // unchanged.
    EXPECT_EQ(build<DeviceXmlSerializer>(again), second);
    ASSERT_TRUE(again.SubUnits);
    ASSERT_EQ(again.SubUnits->size(), 4);
    EXPECT_EQ(again.SubUnits->at(0).Network->IpAddress, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(again.SubUnits->at(1).Network->IpAddress, std::nullopt);
}

// Gives the reader 2000 addresses in the least convenient order. The result has to be sorted by
// instance and complete, which also rules out a fixed limit on their number.
TEST(DeviceXmlSerializer, ManyAddressesReadInOnePass)
{
    // Instances given in reverse order still read in instance order.
    std::string element = "<device>";
    // Instance 2000 comes first and instance 1 last. Each address is calculated from its instance,
    // with `i / 256` and `i % 256` as the last two parts, so that both stay below 256.
    for (int i = 2000; i >= 1; --i)
        element += "<IP instance=\"" + std::to_string(i) + "\" value=\"10.0." + std::to_string(i / 256) + "." +
                   std::to_string(i % 256) + "\"/>";
    element += "</device>";
    const Device d = load<DeviceXmlSerializer>(element.c_str());
    ASSERT_TRUE(d.SubUnits);
    // Instance 1 is the device's own address, so 2000 elements leave 1999 sub-units.
    ASSERT_EQ(d.SubUnits->size(), 1999);
    // The last sub-unit must be instance 2000: 2000 / 256 is 7, and 2000 - 7 * 256 is 208. Had the
    // document order been kept, a different address would stand here.
    EXPECT_EQ(d.SubUnits->last().Network->IpAddress, QStringLiteral("10.0.7.208"));
}

// States the selection rule for addresses in full: the first element of each instance counts,
// counting starts at 1, and the first instance that is missing or has no value ends the list.
TEST(DeviceXmlSerializer, AddressesTakeTheFirstOfEachInstanceUpToAGap)
{
    struct Case {
        const char* ips;
        QList<QString> addresses; // the device's own, then its sub-units'
    };
    const Case cases[] = {
        // The first "IP" of an instance counts, wherever it stands; instance 0 is never read.
        {R"(<IP instance="2" value="b"/><IP value="a"/><IP instance="2" value="c"/><IP instance="0" value="z"/>)", {"a", "b"}},
        // The first of instance 2 has no value: the addresses end there, the later one is not taken.
        {R"(<IP value="a"/><IP instance="2"/><IP instance="2" value="c"/><IP instance="3" value="d"/>)", {"a"}},
        // Nothing at instance 1: no address at all.
        {R"(<IP instance="2" value="b"/><IP instance="3" value="c"/>)", {}},
    };
    for (const Case& c : cases) {
        const Device d = load<DeviceXmlSerializer>((std::string("<device>") + c.ips + "</device>").c_str());
        QList<QString> addresses;
        // The device's address and those of the sub-units are joined into one list, so that a case
        // can state its whole outcome at once. A device without an address adds nothing, which
        // lets the last case expect an empty list.
        if (d.Network && d.Network->IpAddress)
            addresses.append(*d.Network->IpAddress);
        // A sub-unit without an address is entered as `-`, so it would show up as an extra item in
        // the comparison and not be silently ignored.
        if (d.SubUnits)
            for (const auto& subUnit : *d.SubUnits)
                addresses.append(subUnit.Network->IpAddress.value_or(QStringLiteral("-")));
        EXPECT_EQ(addresses, c.addresses) << c.ips;
    }
}

// Tests the logic input on its own, chiefly the text forms of its floating-point field, including
// those that are not finite numbers.
TEST(LogicInputXmlSerializer, WritesAndReadsItsAttributes)
{
    // The null description is present as an optional, so it is written as an empty attribute; an
    // unset one would be left out. 1e20 is large enough to force the exponent form `1E+20`.
    Model::Devices::LogicInput input{3, QString(), false, 1e20};
    EXPECT_EQ(build<LogicInputXmlSerializer>(input),
              R"(<logic_input id="3" description="" supervised="false" latch_seconds="1E+20"/>)");
    EXPECT_TRUE(RecordsEqual(input, load<LogicInputXmlSerializer>(build<LogicInputXmlSerializer>(input).c_str())));

    // Negative infinity has a text of its own, `-INF`, and must be read back as the same value and
    // not end up unset like an unreadable word.
    input.LatchSeconds = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(build<LogicInputXmlSerializer>(input),
              R"(<logic_input id="3" description="" supervised="false" latch_seconds="-INF"/>)");
    EXPECT_EQ(load<LogicInputXmlSerializer>(build<LogicInputXmlSerializer>(input).c_str()).LatchSeconds, input.LatchSeconds);
    input.LatchSeconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(build<LogicInputXmlSerializer>(input),
              R"(<logic_input id="3" description="" supervised="false" latch_seconds="NaN"/>)");
    // Not-a-number is unequal to itself, so neither `EXPECT_EQ` nor a comparison of the records
    // could confirm it.
    EXPECT_TRUE(std::isnan(*load<LogicInputXmlSerializer>(build<LogicInputXmlSerializer>(input).c_str()).LatchSeconds));

    // Again the element's name does not matter. The flag is accepted with a capital letter
    // although it is written in lower case, an unreadable ID becomes 0, and `soon` leaves the
    // latch time unset. The missing description is unset and not empty.
    const auto read = load<LogicInputXmlSerializer>(R"(<input id="x" supervised="True" latch_seconds="soon"/>)");
    EXPECT_EQ(read.ID, 0);
    EXPECT_EQ(read.Description, std::nullopt);
    EXPECT_EQ(read.IsSupervised, true);
    EXPECT_EQ(read.LatchSeconds, std::nullopt);
}

// Uses the fixture's filled device to find fields that one direction forgets. A field added to
// `Device` gains from this test only if the fixture sets it as well.
TEST(DeviceXmlSerializer, EveryFieldRoundTripsThroughTheElementAndJson)
{
    const Device full = DeviceFixtures::fullDevice();
    for (const bool withZoneDocuments : {false, true}) {
        // `BuildXml` is called directly because the `build` helper takes no flag for the zone
        // documents. The record must come back equal with either setting, and the element is
        // printed on failure to show what is absent.
        const std::string element = XmlTest::text(DeviceXmlSerializer(full).BuildXml(withZoneDocuments));
        EXPECT_TRUE(RecordsEqual(full, load<DeviceXmlSerializer>(element.c_str()))) << element;
    }
    // The record passes through JSON first and then through XML. A value that JSON changes
    // slightly, for example from unset to empty, would show in the final comparison with the
    // original.
    const Device throughJson = Model::Json::Read<Device>(Model::Json::Write(full));
    EXPECT_TRUE(RecordsEqual(full, load<DeviceXmlSerializer>(build<DeviceXmlSerializer>(throughJson).c_str())));
}

// A realistic paging station, as a check that elements which the rows test separately also stand
// in the right order together. The fields are set in a different order from the one in which they
// are written.
TEST(DeviceXmlSerializer, PagingStationElement)
{
    Device station;
    station.ID = 12;
    station.Type = DeviceTypes::StationM33;
    station.SystemNumber = 1;
    station.MicNumbers = QList<qint32>{5};
    station.LockEnabled = true;
    station.Description = QStringLiteral("Reception desk");
    station.Network.emplace().IpAddress = QStringLiteral("10.0.1.12");
    station.PalloType1 = Types::PalloType::Pallo;
    station.Model = QStringLiteral("HFM");
    station.MicLocal1ID = 3;
    station.ButtonTemplateID = 2;
    station.Language = Types::MicLanguages::French;
    station.IntercomToneID = 1;
    // The button number becomes `instance`, the action type becomes `value`, and the tone has an
    // attribute of its own, `acknowledgementTone`.
    Model::IntercomButtonAction call;
    call.ButtonNumber = 1;
    call.ActionType = Types::IntercomButtonActionType::NormalRequest;
    call.IntercomRequestAcknowledgementToneID = 4;
    station.ButtonActions = QList<Model::IntercomButtonAction>{call};
    const std::string element = build<DeviceXmlSerializer>(station);
    EXPECT_EQ(element,
              R"(<device id="12" disabled="False"><Type value="StationM33"/><GroupNumber value="1"/>)"
              R"(<MicNumber instance="1" value="5"/><LockEnabled value="True"/><Desc value="Reception desk"/>)"
              R"(<IP instance="1" value="10.0.1.12" name="primary"/><PalloType instance="1" value="Pallo"/><Model value="HFM"/>)"
              R"(<IsDynamicIP value="False"/><MicLocalZoneGroup instance="1" value="3"/><TemplateID value="2"/>)"
              R"(<Language value="fr-FR"/><AnnouncementRequestSettings><AnnouncementRequestSetting>)"
              R"(<Type value="Intercom,Monitor"/><Tone value="1"/></AnnouncementRequestSetting></AnnouncementRequestSettings>)"
              R"(<ButtonAction instance="1" value="NormalRequest" acknowledgementTone="4"/></device>)");
    // The network was left unnamed and is written as `primary`, so the expected record has to be
    // adjusted before the comparison, or it would fail on the name alone.
    station.Network->Name = QStringLiteral("primary"); // what an unnamed interface reads back as
    EXPECT_TRUE(RecordsEqual(station, load<DeviceXmlSerializer>(element.c_str())));
}

// An amplifier frame with its child lists. Slots and feeds are both given in the wrong order, to
// show on which side each list gets sorted, and one zone has an equaliser document to show when
// that document is sent along.
TEST(DeviceXmlSerializer, AmplifierFrameElement)
{
    Device frame;
    frame.ID = 20;
    frame.Type = DeviceTypes::BrantisAmpFrame;
    frame.SystemNumber = 1;
    frame.Start = 1;
    frame.Total = 2;
    frame.FrameNumber = 1;
    frame.SubUnit = 0;
    Model::AmpSlot second;
    second.ID = 2;
    second.NumChannels = 2;
    Model::AmpSlot first;
    first.ID = 1;
    first.NumChannels = 1;
    first.BackupEnabled = true;
    first.AmpType = Types::AmpTypes::SingleChannel;
    // Slot 2 stands before slot 1 on purpose. The writer keeps this order, and it is the reader
    // that sorts the slots by ID.
    frame.AmpSlots = QList<Model::AmpSlot>{second, first};
    frame.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QStringLiteral("PagingLevel"), Model::Level{-6, 0}}};
    Model::Zone zone1;
    zone1.ID = 1;
    zone1.IsEnabled = true;
    // The equaliser makes this zone differ from the second one. It must not appear in the ordinary
    // element, and must appear when the zone documents are asked for.
    zone1.Eq.emplace().ZoneID = 1;
    Model::Zone zone2;
    zone2.ID = 2;
    zone2.BGMChannelIndex = 1;
    frame.Zones = QList<Model::Zone>{zone1, zone2};
    Model::AudioFeed analog;
    analog.DeviceIndex = 1;
    analog.FeedType = Types::AudioFeedType::AnalogIn;
    Model::AudioFeed music;
    music.DeviceIndex = 0;
    music.FeedType = Types::AudioFeedType::BGM;
    // The feed of input 1 is listed before that of input 0, but unlike the slots the feeds are
    // already sorted when written. Their types appear as numbers: 4 for `AnalogIn` and 1 for
    // `BGM`.
    frame.AudioFeeds = QList<Model::AudioFeed>{analog, music};

    const std::string element = build<DeviceXmlSerializer>(frame);
    EXPECT_EQ(element,
              R"(<device id="20" disabled="False"><Type value="BrantisAmpFrame"/><GroupNumber value="1"/>)"
              R"(<Start value="1"/><Total value="2"/><FrameNumber value="1"/><SubUnit value="0"/>)"
              R"(<AmpSlot ID="2" NumChannels="2" BackupEnabled="false" IsLineDriver="false"/>)"
              R"(<AmpSlot ID="1" NumChannels="1" BackupEnabled="true" IsLineDriver="false" AmpType="SingleChannel"/>)"
              R"(<Levels PagingLevel="-6"/><Zone ID="1" IsEnabled="True" BGMChannel="0"/><Zone ID="2" IsEnabled="False" BGMChannel="1"/>)"
              R"(<ChannelDescription ID="0" FeedType="1"/><ChannelDescription ID="1" FeedType="4"/></device>)");

    // Slots come back in slot order and feeds in input order; the zone documents stay behind.
    const Device read = load<DeviceXmlSerializer>(element.c_str());
    ASSERT_TRUE(read.AmpSlots);
    EXPECT_EQ(read.AmpSlots->at(0).ID, 1);
    EXPECT_EQ(read.AmpSlots->at(1).ID, 2);
    ASSERT_TRUE(read.AudioFeeds);
    EXPECT_EQ(read.AudioFeeds->at(0).DeviceIndex, 0);
    ASSERT_TRUE(read.Zones);
    // The zone itself comes back, but without its equaliser, because the ordinary element does not
    // contain it. A record read from that element is therefore poorer than the one that was
    // written.
    EXPECT_FALSE(read.Zones->at(0).Eq);

    // The device-configuration message carries each zone's documents.
    const pugi::xml_document message = DeviceXmlSerializer(frame).BuildXml(true);
    // The document goes into the `Zone` element as a child named `EQ`. Checking it in the message
    // first tells a writing error from a reading error in the lines that follow.
    EXPECT_TRUE(message.document_element().child("Zone").child("EQ"));
    const Device withDocuments = load<DeviceXmlSerializer>(XmlTest::text(message).c_str());
    ASSERT_TRUE(withDocuments.Zones);
    ASSERT_TRUE(withDocuments.Zones->at(0).Eq);
    EXPECT_EQ(withDocuments.Zones->at(0).Eq->ZoneID, 1);
}

// A telephone interface whose SIP extensions are filtered while being written: an extension with a
// blank user is left out, and the wrapper goes with it when none remain.
TEST(DeviceXmlSerializer, TelephoneInterfaceElement)
{
    Device phone;
    phone.ID = 30;
    phone.Type = DeviceTypes::TelephoneInterface;
    phone.SystemNumber = 1;
    phone.OwnerDeviceID = -1;
    Model::SipExtension reception;
    reception.ID = 1;
    reception.Extension = 2001u;
    reception.SipUser = QStringLiteral("reception");
    Model::SipExtension unregistered;
    unregistered.ID = 2;
    unregistered.Extension = 2002u;
    // The user is a single space and not unset, so the filter has to recognise blank text.
    // Extension 2002 must be missing from the expected element for this reason alone, as its other
    // fields are set like those of the first.
    unregistered.SipUser = QStringLiteral(" ");
    phone.SipExtensions = QList<Model::SipExtension>{reception, unregistered};
    phone.Codec = Types::RtpCodec::PCMU;
    phone.SampleRate = 8000;
    phone.PhoneMenuRepeatCount = 2;
    // 45 seconds are written as 45000 milliseconds, like the dial-out times in the table of rows.
    phone.DialoutRingingTimeoutSeconds = 45.0f;
    EXPECT_EQ(build<DeviceXmlSerializer>(phone),
              R"(<device id="30" disabled="False"><Type value="TelephoneInterface"/><GroupNumber value="1"/>)"
              R"(<OwnerDeviceID value="-1"/><sip_extensions><sip_extension id="1" extension="2001" locked="False" )"
              R"(hasaction="False" allow_outgoing="False" local="False" backup="False" user="reception"/></sip_extensions>)"
              R"(<DialoutRingingTimeoutMS value="45000"/><PhoneMenuRepeatCount value="2"/><Codec Name="PCMU" SampleRate="8000"/></device>)");

    // When no extension can be sent the wrapper goes too, as for a device without extensions, so
    // a second pass writes what the first did.
    phone.SipExtensions = QList<Model::SipExtension>{unregistered};
    const std::string element = build<DeviceXmlSerializer>(phone);
    EXPECT_EQ(element.find("sip_extensions"), std::string::npos);
    Device read = load<DeviceXmlSerializer>(element.c_str());
    // The list is absent and not empty, because there is no `sip_extensions` element. An empty
    // wrapper would have given an empty list, and the second text could then have differed from
    // the first.
    EXPECT_FALSE(read.SipExtensions);
    EXPECT_EQ(build<DeviceXmlSerializer>(read), element);
}

// Two sources describe sub-units, the `IP` elements and the Dante modules. The test shows which
// one prevails: for an ordinary type the modules replace what the addresses made, while a bridge
// keeps its interfaces and adds the details of the modules to them.
TEST(DeviceXmlSerializer, DanteModulesAndSubUnits)
{
    // Another type: the modules replace the sub-units that the addresses made.
    const Device dante = load<DeviceXmlSerializer>(
        R"(<device><Type value="GenericDanteDevice"/><IP value="10.0.0.1"/><IP instance="2" value="10.0.0.2"/>)"
        R"(<IP instance="3" value="10.0.0.3"/><DanteModules><DanteModule Ip="10.0.0.8" Name="a"/><Other/>)"
        R"(<DanteModule Ip="10.0.0.9" Name="b"><Transmitter Number="1"/></DanteModule></DanteModules>)"
        R"(<Transmitter ID="4" Bundle="1" NumChannels="2"/></device>)");
    ASSERT_TRUE(dante.SubUnits);
    ASSERT_EQ(dante.SubUnits->size(), 2);
    EXPECT_EQ(dante.SubUnits->at(0).SubUnitType, QStringLiteral("dante"));
    EXPECT_EQ(dante.SubUnits->at(1).Network->IpAddress, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(dante.Network->IpAddress, QStringLiteral("10.0.0.1"));
    // Only the device's own transmitters are CobraNet transmitters.
    ASSERT_TRUE(dante.Transmitters);
    // The transmitter inside module `b` must not be counted here. Just the one directly below
    // `device`, with ID 4, belongs to this list.
    ASSERT_EQ(dante.Transmitters->size(), 1);
    EXPECT_EQ(dante.Transmitters->at(0).ID, 4);

    // The bridge keeps its four interfaces; the Dante ones are the modules, at the addresses the
    // interfaces were given.
    const Device bridge = load<DeviceXmlSerializer>(
        R"(<device><Type value="AudioBridgeCobranetDante"/><IP value="10.0.0.1" name="net"/><IP instance="2" value="10.0.0.2"/>)"
        R"(<DanteModules><DanteModule Name="first" Ip="10.0.0.9" Mac="001dc1000001" Subnet="255.255.255.0" Gateway="10.0.0.254">)"
        R"(<Receiver Number="1" Name="r"/><Transmitter Number="2" Name="t"/></DanteModule><DanteModule Name="second"/></DanteModules>)"
        R"(<BackupDanteModules><DanteModule Name="backup"/></BackupDanteModules></device>)");
    ASSERT_TRUE(bridge.SubUnits);
    ASSERT_EQ(bridge.SubUnits->size(), 4);
    EXPECT_EQ(bridge.SubUnits->at(1).Network->Name, QStringLiteral("first"));
    EXPECT_EQ(bridge.SubUnits->at(1).Network->IpAddress, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(bridge.SubUnits->at(1).SubUnitType, QStringLiteral("dante"));
    EXPECT_EQ(bridge.SubUnits->at(1).Network->MacAddress, QStringLiteral("001dc1000001"));
    EXPECT_EQ(bridge.SubUnits->at(1).Network->SubnetMask, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(bridge.SubUnits->at(1).Network->Gateway, QStringLiteral("10.0.0.254"));
    ASSERT_TRUE(bridge.SubUnits->at(1).Receivers && bridge.SubUnits->at(1).Transmitters);
    EXPECT_EQ(bridge.SubUnits->at(1).Receivers->at(0).Name, QStringLiteral("r"));
    EXPECT_EQ(bridge.SubUnits->at(1).Transmitters->at(0).Number, 2);
    // The backup module names the fourth interface after the second module did.
    EXPECT_EQ(bridge.SubUnits->at(3).Network->Name, QStringLiteral("backup"));
    // The first interface is not a Dante one, so no module names it. The `net` of the first `IP`
    // element does not become its name either.
    EXPECT_EQ(bridge.SubUnits->at(0).Network->Name, std::nullopt);
    ASSERT_TRUE(bridge.BackupSubUnits);
    EXPECT_EQ(bridge.BackupSubUnits->at(0).Network->Name, QStringLiteral("backup"));

    // Without addresses nothing is named, and the backup modules are still read.
    const Device alone = load<DeviceXmlSerializer>(
        R"(<device><Type value="AudioBridgeCobranetDante"/><BackupDanteModules><DanteModule Name="backup"/></BackupDanteModules></device>)");
    // It takes an address to create the four interfaces, and here there is none. The backup
    // modules have a list of their own and do not depend on it.
    EXPECT_FALSE(alone.SubUnits);
    ASSERT_TRUE(alone.BackupSubUnits);
    EXPECT_EQ(alone.BackupSubUnits->size(), 1);

    // Only sub-units of the kind "dante", in exactly these letters, are written as modules.
    Device written;
    // Neither of the two units is of the kind `dante`: this one keeps its default kind, and the
    // next differs by the capital letter. Together they show that the match is exact and that no
    // empty wrapper is written.
    Model::Devices::SubUnit cobraNet;
    Model::Devices::SubUnit upper;
    upper.SubUnitType = QStringLiteral("Dante");
    written.SubUnits = QList<Model::Devices::SubUnit>{cobraNet, upper};
    EXPECT_EQ(build<DeviceXmlSerializer>(written).find("DanteModules"), std::string::npos);
    // The backup list gets its own wrapper, independently of the sub-units, which still contain no
    // module. Searching for the opening text up to `DanteModule` leaves the attributes out of the
    // check.
    written.BackupSubUnits = QList<Model::Devices::SubUnit>{DeviceFixtures::danteModule("b", "10.0.0.5")};
    EXPECT_NE(build<DeviceXmlSerializer>(written).find("<BackupDanteModules><DanteModule "), std::string::npos);
}

// Shows how each child list is ordered and which children it accepts, as the rules differ from
// list to list. The second half separates an empty wrapper, which gives an empty list, from a
// missing one, which gives none.
TEST(DeviceXmlSerializer, ChildListsReadInTheirOrder)
{
    const Device d = load<DeviceXmlSerializer>(
        R"(<device><AmpSlot ID="3"/><AmpSlot ID="1"/><AmpSlot NumChannels="8"/>)"
        R"(<ChannelDescription ID="2"/><ChannelDescription ID="0" Description="first zero"/>)"
        R"(<ChannelDescription ID="0" Description="second zero"/><SensorGroup ID="2"/><SensorGroup ID="x"/>)"
        R"(<deep><ButtonAction instance="2" value="StartEvent" eventID="3"/></deep><ButtonAction instance="1" value="None"/>)"
        R"(<soundmask_channels><EQ soundmask="true" zoneid="4"/><Other zoneid="5"/></soundmask_channels>)"
        R"(<tts><installed_voices><voice><name>Anna</name></voice><anything/></installed_voices></tts>)"
        R"(<VisScreens><VisScreen Width="10"/></VisScreens><logic_inputs><logic_input id="4"/><other id="5"/></logic_inputs></device>)");
    ASSERT_TRUE(d.AmpSlots);
    // The slot without an ID counts as 0 and so moves to the front, ahead of 1 and 3, although it
    // stands last in the document.
    EXPECT_EQ(d.AmpSlots->at(0).NumChannels, 8);
    EXPECT_EQ(d.AmpSlots->at(1).ID, 1);
    EXPECT_EQ(d.AmpSlots->at(2).ID, 3);
    ASSERT_TRUE(d.AudioFeeds);
    ASSERT_EQ(d.AudioFeeds->size(), 3);
    // Two feeds share ID 0. The sort has to be stable for them to keep their document order, with
    // `first zero` ahead of `second zero`.
    EXPECT_EQ(d.AudioFeeds->at(0).Description, QStringLiteral("first zero"));
    EXPECT_EQ(d.AudioFeeds->at(1).Description, QStringLiteral("second zero"));
    EXPECT_EQ(d.AudioFeeds->at(2).DeviceIndex, 2);
    ASSERT_TRUE(d.NoiseSensorGroups);
    // The group with the unreadable ID comes first, ahead of 2, even though it stands second in
    // the document.
    EXPECT_EQ(d.NoiseSensorGroups->at(1).ID, 2);
    ASSERT_TRUE(d.ButtonActions);
    ASSERT_EQ(d.ButtonActions->size(), 2);
    // Button actions are found at any depth and stay in document order. The one inside `deep` has
    // instance 2 and still comes before instance 1, so this list is not sorted.
    EXPECT_EQ(d.ButtonActions->at(0).EventIDToStart, 3);
    ASSERT_TRUE(d.ExternalSoundMaskChannels);
    // Inside this wrapper each child element counts whatever its name, so `Other` becomes the
    // channel of zone 5. The voices below follow the same rule with `anything`.
    ASSERT_EQ(d.ExternalSoundMaskChannels->size(), 2);
    EXPECT_EQ(d.ExternalSoundMaskChannels->at(1).ZoneID, 5);
    ASSERT_TRUE(d.Voices);
    EXPECT_EQ(d.Voices->size(), 2);
    EXPECT_EQ(d.Voices->at(0).Name, QStringLiteral("Anna"));
    ASSERT_TRUE(d.VisScreens);
    EXPECT_EQ(d.VisScreens->at(0).Width, 10);
    ASSERT_TRUE(d.LogicInputs);
    // This wrapper is stricter than that of the voices: `other` is not a `logic_input` and is
    // skipped, although it has an ID.
    EXPECT_EQ(d.LogicInputs->size(), 1);

    // Empty wrappers give empty lists; no children of a kind leave the list absent.
    const Device empty = load<DeviceXmlSerializer>(
        R"(<device><tts><installed_voices/></tts><soundmask_channels/><VisScreens/><sip_extensions/><Playlists/></device>)");
    // An absent list is mapped to -1, which no real list can have as its size. Comparing with 0
    // therefore tests in one step that the list is there and that it is empty.
    for (const qsizetype size : {empty.Voices ? empty.Voices->size() : -1, empty.VisScreens ? empty.VisScreens->size() : -1,
                                 empty.ExternalSoundMaskChannels ? empty.ExternalSoundMaskChannels->size() : -1,
                                 empty.SipExtensions ? empty.SipExtensions->size() : -1, empty.Playlists ? empty.Playlists->size() : -1})
        EXPECT_EQ(size, 0);
    EXPECT_FALSE(empty.Zones);
    EXPECT_FALSE(empty.ButtonActions);
    // The voices hang on the inner `installed_voices` element; `tts` by itself does not make an
    // empty list.
    EXPECT_FALSE(load<DeviceXmlSerializer>(R"(<device><tts/></device>)").Voices);
}

// The `Receiver` has no attributes and cannot be read. Its `ArgumentError` has to pass through the
// module and the device to the caller, and must not be swallowed to return a device without that
// receiver.
TEST(DeviceXmlSerializer, FailureOfAChildFailsTheDevice)
{
    EXPECT_THROW(load<DeviceXmlSerializer>(R"(<device><DanteModules><DanteModule><Receiver/></DanteModule></DanteModules></device>)"),
                 ArgumentError);
}

// A default-constructed pugixml node refers to nothing. Reading it must work like reading an
// element with no content and must not fail.
TEST(DeviceXmlSerializer, NoElementReadsAsANewDevice)
{
    Device d;
    DeviceXmlSerializer(d).LoadXml(pugi::xml_node());
    Device expected;
    // The result is not quite a default device: a missing `GroupNumber` reads as system 1, while a
    // new record has 0. This is the one field that has to be set for the two to be equal.
    expected.SystemNumber = 1;
    EXPECT_TRUE(RecordsEqual(expected, d));
}
