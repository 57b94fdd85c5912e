// EQ, sound-masking EQ, ambient-control and noise-sensor elements.
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQBandXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using XmlTest::build;
using XmlTest::load;

namespace {

// The serializer works on the object it is given, so this helper lends it a local and returns
// that. An XmlReadError thrown by LoadXml leaves the helper with no object to inspect, which is
// why the failure cases further down build their own.
Model::SoundMaskEQ loadSoundMask(const char* xml)
{
    // Keep the document in a named variable: a pugixml node is only a handle into its document and
    // must not outlive it.
    const auto document = XmlTest::parse(xml);
    Model::SoundMaskEQ eq;
    SoundMaskEQXmlSerializer(eq).LoadXml(document.document_element());
    return eq;
}

} // namespace

TEST(EQXmlSerializer, WritesAttributesThenBands)
{
    Model::EQ eq = ZoneFamilyFixtures::eq();
    // One filled band and one default band show which band attributes are optional: the default
    // one still writes type and id as 0 but drops the rest.
    eq.Bands = QList<Model::EQBand>{ZoneFamilyFixtures::band(1), Model::EQBand()};
    EXPECT_EQ(build<EQXmlSerializer>(eq),
              R"(<EQ tag="input" devid="11" macaddress="00:11:22:33:44:55" ipaddress="10.0.0.30" devhandle="65535")"
              R"( zoneid="2" bypass="True" gain="-1.5">)"
              R"(<band type="2" id="1" center_frequency="1000" gain="-3.25" bandwidth="0.7" class="2" slope="12"/>)"
              R"(<band type="0" id="0"/></EQ>)");
    // Three kinds of emptiness differ here. A blank Tag is dropped, an IP that is set but holds a
    // null string is still written as ipaddress="", and an empty band list adds no children, so
    // the element closes itself. The ids, bypass and gain are written even at their defaults.
    eq = Model::EQ();
    eq.Tag = QStringLiteral(" ");
    eq.IP = QString();
    eq.Bands = QList<Model::EQBand>();
    EXPECT_EQ(build<EQXmlSerializer>(eq), R"(<EQ devid="0" ipaddress="" zoneid="0" bypass="False" gain="0"/>)");
}

TEST(EQXmlSerializer, ReadsThroughResponseAndKeepsWhatIsMissingOrOutOfRange)
{
    Model::EQ eq = ZoneFamilyFixtures::eq();
    // The same eq goes through all three reads, so a value lost in one pass would also fail the
    // later ones. 70000 and -1 lie outside the quint16 range of 0 to 65535 and a blank is no
    // number, so the handle stays at 65535.
    for (const char* xml : {R"(<EQ devid="x" devhandle="70000"/>)", R"(<EQ devhandle="-1"/>)", R"(<EQ devhandle=" "/>)"}) {
        const auto document = XmlTest::parse(xml);
        EQXmlSerializer(eq).LoadXml(document.document_element());
        EXPECT_EQ(eq.DeviceHandle, quint16(65535)) << xml;
        EXPECT_EQ(eq.DeviceID, 11) << xml;
        EXPECT_EQ(eq.Bands->size(), 2) << xml;
        // Tag is the exception to keeping old values: the fixture sets it to "input", and reading
        // an element without the attribute clears it.
        EXPECT_EQ(eq.Tag, std::nullopt) << xml;
    }
    // The root may be the EQ itself or a response around it; a sibling ahead of the EQ is skipped.
    const auto wrapped = load<EQXmlSerializer>(R"(<response><other/><EQ zoneid="4" gain="0.5"/></response>)");
    EXPECT_EQ(wrapped.ZoneID, 4);
    EXPECT_EQ(wrapped.Gain, 0.5);
    Model::EQ untouched = ZoneFamilyFixtures::eq();
    // With no EQ under the response, or with a null node, loading returns without touching the
    // model, so the fixture gain of -1.5 remains.
    const auto empty = XmlTest::parse(R"(<response><band/></response>)");
    EQXmlSerializer(untouched).LoadXml(empty.document_element());
    EQXmlSerializer(untouched).LoadXml(pugi::xml_node());
    EXPECT_EQ(untouched.Gain, -1.5);
}

TEST(EQBandXmlSerializer, ReadsRangesAndTruncatesTheFrequency)
{
    const auto band = load<EQBandXmlSerializer>(R"(<band type="2" class="2" center_frequency="1000.7" gain="x"/>)");
    EXPECT_EQ(band.Type, Types::EQType::HiPass);
    EXPECT_EQ(band.Class, Types::EQClass::LinkwitzRiley);
    EXPECT_EQ(band.CenterFrequency, 1000);
    EXPECT_EQ(band.Gain, std::nullopt);
    // The type is taken as a plain number, so 77 is kept, whereas a class of 256 is rejected and
    // leaves the field unset.
    EXPECT_EQ(load<EQBandXmlSerializer>(R"(<band type="77" class="256"/>)").Type, Types::EQType(77));
    EXPECT_EQ(load<EQBandXmlSerializer>(R"(<band class="256" center_frequency="-2.9"/>)").Class, std::nullopt);
    // The fraction is cut toward zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(load<EQBandXmlSerializer>(R"(<band center_frequency="-2.9"/>)").CenterFrequency, -2);
}

TEST(SoundMaskEQXmlSerializer, AddsItsAttributesAfterGain)
{
    EXPECT_EQ(build<SoundMaskEQXmlSerializer>(ZoneFamilyFixtures::soundMaskEq()),
              R"(<EQ tag="mask" devid="11" macaddress="00:11:22:33:44:55" ipaddress="10.0.0.30" devhandle="12" zoneid="2")"
              R"( bypass="True" gain="4.5" id="1" soundmask="true" description="Open office")"
              R"( gain_ramp_end="03/05/2024 14:30:00" noise_type="White">)"
              R"(<band type="2" id="3" center_frequency="3000" gain="-3.25" bandwidth="0.7" class="2" slope="12"/></EQ>)");
    // soundmask is written even for a default object, in lower case, unlike the capitalised True
    // and False of bypass. The id, description, ramp end and noise type disappear when unset.
    EXPECT_EQ(build<SoundMaskEQXmlSerializer>(Model::SoundMaskEQ()),
              R"(<EQ devid="0" zoneid="0" bypass="False" gain="0" soundmask="true"/>)");
}

TEST(SoundMaskEQXmlSerializer, ReadsStrictlyAfterTheSharedPart)
{
    // Blanks around the id are ignored, the ramp end is accepted in ISO form although the writer
    // uses slashes, and the noise name matches in lower case.
    const auto eq = loadSoundMask(R"(<response><EQ devid="3" id=" 4 " gain_ramp_end="2024-03-05T14:30:00" noise_type="pink"/></response>)");
    EXPECT_EQ(eq.DeviceID, 3);
    EXPECT_EQ(eq.Index, 4);
    EXPECT_EQ(eq.GainRampEnd, Model::DateTime::fromParts(2024, 3, 5, 14, 30));
    EXPECT_EQ(eq.NoiseType, Types::NoiseTypes::Pink);
    EXPECT_EQ(loadSoundMask(R"(<EQ noise_type="5"/>)").NoiseType, Types::NoiseTypes(5));

    // Each document pairs a valid gain and description with one bad attribute, so every strict
    // field is shown to throw by itself.
    for (const char* xml : {R"(<EQ gain="2" description="d" id="one"/>)", R"(<EQ gain="2" description="d" gain_ramp_end="soon"/>)",
                            R"(<EQ gain="2" description="d" noise_type="brown"/>)"}) {
        // A failed load is not rolled back: gain and description are already stored when the
        // exception leaves, so a caller that catches it holds a half-updated object.
        Model::SoundMaskEQ partly;
        const auto document = XmlTest::parse(xml);
        EXPECT_THROW(SoundMaskEQXmlSerializer(partly).LoadXml(document.document_element()), XmlReadError) << xml;
        EXPECT_EQ(partly.Gain, 2.0) << xml;
        EXPECT_EQ(partly.Description, u"d"_qs) << xml;
    }
}

TEST(AmbientXmlSerializer, WritesSensorAttributesOnlyWithSensors)
{
    Model::Devices::Ambient ambient = ZoneFamilyFixtures::ambient();
    EXPECT_EQ(build<Devices::AmbientXmlSerializer>(ambient),
              R"(<Ambient devid="11" macaddress="00:11:22:33:44:55" ipaddress="10.0.0.30" devhandle="78" zoneid="2")"
              R"( zonenumber="102" ScalingConstant="0.125" CalibrationConstant="94" Attack="2" Release="8" Threshold="-40")"
              R"( Mode="Slaved" LimitGainRange="12" SlaveDeviceID="21" SlaveZoneID="5" NoiseSensorDeviceID="20")"
              R"( NoiseGroupNumber="1" NoiseSensorDeviceHandle="77" NoiseSensorIPAddress="10.0.0.40">)"
              R"(<NoiseSensor ID="3"/><NoiseSensor ID="4"/>)"
              R"(<NoiseSensorDeviceIPs>10.0.0.40,10.0.0.41</NoiseSensorDeviceIPs>)"
              R"(<NoiseSensorDeviceIDs>20,22</NoiseSensorDeviceIDs></Ambient>)");
    // An empty sensor list removes the group number, sensor handle and sensor address along with
    // the NoiseSensor children, but NoiseSensorDeviceID stays.
    ambient.NoiseSensorIDs = QList<qint32>();
    ambient.NoiseSensorIPs = QList<QString>();
    // A reset list writes no element, while the empty address list above still writes an empty
    // one; that keeps "unset" and "empty" apart.
    ambient.NoiseSensorDeviceIDs.reset();
    ambient.MacAddress = QStringLiteral(" ");
    EXPECT_EQ(build<Devices::AmbientXmlSerializer>(ambient),
              R"(<Ambient devid="11" ipaddress="10.0.0.30" devhandle="78" zoneid="2" zonenumber="102" ScalingConstant="0.125")"
              R"( CalibrationConstant="94" Attack="2" Release="8" Threshold="-40" Mode="Slaved" LimitGainRange="12")"
              R"( SlaveDeviceID="21" SlaveZoneID="5" NoiseSensorDeviceID="20"><NoiseSensorDeviceIPs></NoiseSensorDeviceIPs></Ambient>)");
}

// An empty list used to read back as one empty address and as the device 0.
TEST(AmbientXmlSerializer, EmptyListsReadBackEmpty)
{
    Model::Devices::Ambient ambient;
    ambient.NoiseSensorIPs = QList<QString>();
    ambient.NoiseSensorDeviceIDs = QList<qint32>();
    const auto back = load<Devices::AmbientXmlSerializer>(build<Devices::AmbientXmlSerializer>(ambient).c_str());
    EXPECT_EQ(back.NoiseSensorIPs, QList<QString>());
    EXPECT_EQ(back.NoiseSensorDeviceIDs, QList<qint32>());

    // Only wholly empty text means an empty list. Otherwise each comma-separated piece keeps its
    // position: "4,x,,6" becomes 4, 0, 0, 6, with 0 for a piece that is not a number.
    const auto pieces = load<Devices::AmbientXmlSerializer>(
        R"(<Ambient><NoiseSensorDeviceIPs>a,,b</NoiseSensorDeviceIPs><NoiseSensorDeviceIDs>4,x,,6</NoiseSensorDeviceIDs></Ambient>)");
    EXPECT_EQ(pieces.NoiseSensorIPs, (QList<QString>{u"a"_qs, QString(), u"b"_qs}));
    EXPECT_EQ(pieces.NoiseSensorDeviceIDs, (QList<qint32>{4, 0, 0, 6}));
}

TEST(AmbientXmlSerializer, ReadsModeLeniently)
{
    Model::Devices::Ambient ambient = ZoneFamilyFixtures::ambient();
    // Bad input ends differently by field: an unknown Mode keeps the old value, a bad devid
    // becomes 0 (the EQ reader keeps its old id), and a bad Attack becomes unset. NoiseSensor is
    // an attribute here, not a child element, so the sensor ids stay.
    const auto document = XmlTest::parse(R"(<response><Ambient Mode="loud" devid="x" Attack="?" NoiseSensor=""/></response>)");
    Devices::AmbientXmlSerializer(ambient).LoadXml(document.document_element());
    EXPECT_EQ(ambient.Mode, Types::AmbientMode::Slaved);
    EXPECT_EQ(ambient.ParentDeviceID, 0);
    EXPECT_EQ(ambient.AttackSeconds, std::nullopt);
    EXPECT_EQ(ambient.NoiseSensorIDs, (QList<qint32>{3, 4}));
    EXPECT_EQ(load<Devices::AmbientXmlSerializer>(R"(<Ambient Mode="automatic"/>)").Mode, Types::AmbientMode::Automatic);
}

TEST(NoiseSensorGroupXmlSerializer, ReadsTheEightLowestSensorsInOrder)
{
    QString xml = QStringLiteral(R"(<SensorGroup ID="2" DeviceID="20">)");
    // Ids run downward from 10 so that document order and id order disagree. Taking the first
    // eight elements would give 10 to 3; the expected 1 to 8 requires sorting before the cut.
    for (int id = 10; id >= 1; --id)
        xml += QStringLiteral(R"(<Sensor ID="%1" Description="S%1"/>)").arg(id);
    xml += QStringLiteral("</SensorGroup>");
    const auto group = load<Devices::NoiseSensorGroupXmlSerializer>(xml.toUtf8().constData());
    // ASSERT stops the test here if the list is unset, since the loop below dereferences it.
    ASSERT_TRUE(group.Sensors);
    QList<qint32> ids;
    for (const auto& sensor : *group.Sensors)
        ids.append(sensor.ID);
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(group.OwnerDeviceID, 20);

    // Without an ID the whole group is ignored, including its valid DeviceID and sensor.
    const auto withoutId = load<Devices::NoiseSensorGroupXmlSerializer>(R"(<SensorGroup DeviceID="20"><Sensor ID="1"/></SensorGroup>)");
    EXPECT_EQ(withoutId.OwnerDeviceID, std::nullopt);
    EXPECT_EQ(withoutId.Sensors, std::nullopt);
    EXPECT_EQ(build<Devices::NoiseSensorGroupXmlSerializer>(ZoneFamilyFixtures::sensorGroup()),
              R"(<SensorGroup ID="1" DeviceID="20"><Sensor ID="1" Description="Entrance" ZoneID="2"/><Sensor ID="2"/></SensorGroup>)");
}
