// The runs and entries a device's test starts with, by the device's type.
#include "MonitorFixture.h"

#include "config/devices/RelayZone.h"

namespace MonitorTests {
namespace {

// Shares its name with the class that applies the defaults. Inside this namespace the plain name
// means the fixture, while Frame reaches the other by its qualified name.
class MonitorTestDefaults : public MonitorFixture {
public:
    /// "sequence name: entries" of each run of the owner's test.
    static QStringList layoutOf(Frame& owner)
    {
        QStringList runs;
        // This read is what applies the defaults, so calling layoutOf() changes the owner and is
        // not a mere look at it.
        const auto test = owner.MonTest();
        // A type without a default test may leave none at all, which gives the same empty list as
        // a test without runs.
        if (!test)
            return runs;
        for (const auto& run : test->TestRuns())
            runs.append(QStringLiteral("%1 %2: %3").arg(run->Sequence()).arg(run->Name().value_or(QString()), entriesOf(*run).join(u' ')));
        // A run without entries ends in a colon and a space, as in "2 Run 2: ", so the expected
        // texts need that trailing space.
        return runs;
    }
};

TEST_F(MonitorTestDefaults, EachTypeStartsWithItsRunsAndPoints)
{
    struct Case {
        DeviceTypes Type;
        QStringList Runs;
    };
    // Each type is tried with two zones. The runs stand in list order, which here is the
    // descending order of their sequence numbers. With external points, zone 1 gets points 1 to 3
    // and zone 2 gets 4 to 6, after the output entries of both zones.
    const Case cases[] = {
        {DeviceTypes::BrantisAmpFrame,
         {"3 400Hz: 1:AmpIn 1:AmpOut 1:SpeakerCurrent 2:AmpIn 2:AmpOut 2:SpeakerCurrent",
          "2 1kHz: 1:AmpIn 1:AmpOut 1:SpeakerCurrent 2:AmpIn 2:AmpOut 2:SpeakerCurrent",
          "1 20kHz: 1:AmpIn 1:AmpOut 1:SpeakerCurrent 2:AmpIn 2:AmpOut 2:SpeakerCurrent"}},
        {DeviceTypes::BrantisAmpFrameMonPointsA,
         {"3 400Hz: 1:AmpOut 2:AmpOut 1:External#1 1:External#2 1:External#3 2:External#4 2:External#5 2:External#6",
          "2 1kHz: 1:AmpOut 2:AmpOut 1:External#1 1:External#2 1:External#3 2:External#4 2:External#5 2:External#6",
          "1 20kHz: 1:AmpOut 2:AmpOut 1:External#1 1:External#2 1:External#3 2:External#4 2:External#5 2:External#6"}},
        {DeviceTypes::BrantisZoneOutput, {"3 400Hz: 1:ChannelOut 2:ChannelOut", "2 1kHz: 1:ChannelOut 2:ChannelOut", "1 20kHz: 1:ChannelOut 2:ChannelOut"}},
        {DeviceTypes::BrantisRouterC, {"3 400Hz: 1:ChannelOut 2:ChannelOut", "2 1kHz: 1:ChannelOut 2:ChannelOut", "1 20kHz: 1:ChannelOut 2:ChannelOut"}},
        {DeviceTypes::CardAmpFrameB,
         {"3 400Hz: 1:AmplifierInput 1:AmplifierVoltage 1:SpeakerCurrent 2:AmplifierInput 2:AmplifierVoltage 2:SpeakerCurrent",
          "2 1kHz: 1:AmplifierInput 1:AmplifierVoltage 1:SpeakerCurrent 2:AmplifierInput 2:AmplifierVoltage 2:SpeakerCurrent",
          "1 20kHz: 1:AmplifierInput 1:AmplifierVoltage 1:SpeakerCurrent 2:AmplifierInput 2:AmplifierVoltage 2:SpeakerCurrent"}},
        {DeviceTypes::PelkoAmpA, {"2 Audible: 1:SpeakerCurrent 2:SpeakerCurrent", "1 Inaudible: 1:SpeakerCurrent 2:SpeakerCurrent"}},
        {DeviceTypes::PelkoAmpB, {"1 Test Tone: 1:SpeakerCurrent 2:SpeakerCurrent"}},
        {DeviceTypes::DuskoDante, {"1 Monitor Test: 1:ChannelOut 2:ChannelOut"}},
        {DeviceTypes::DuskoCobranet, {"1 Monitor Test: 1:ChannelOut 2:ChannelOut"}},
        {DeviceTypes::BackupPelkoAmpA, {}},
        {DeviceTypes::StationM19, {}},
    };
    for (const auto& row : cases) {
        const auto owner = frame(row.Type, 2);
        const QStringList first = layoutOf(*owner);
        EXPECT_EQ(first, row.Runs) << owner->DeviceTypeName().toStdString();
        // Read from the member rather than through MonTest(), so that the comparison after the
        // second read tells whether the object was replaced.
        const auto test = owner->Test;
        EXPECT_EQ(layoutOf(*owner), first) << "a second read adds nothing";
        EXPECT_EQ(owner->Test, test) << "the test is made once";
    }
}

TEST_F(MonitorTestDefaults, PelkoRunsAreBroughtToTheirNumbersAndNames)
{
    const auto owner = frame(DeviceTypes::PelkoAmpA, 1);
    // One run too many, and none with the right number. The first two become 2 and 1 with their
    // default names, and the third is removed.
    auto test = testOf(*owner, {4, 5, 6});
    owner->Test = test;
    const auto kept = test->TestRuns().at(0);
    EXPECT_EQ(layoutOf(*owner), QStringList({"2 Audible: 1:SpeakerCurrent", "1 Inaudible: 1:SpeakerCurrent"}));
    EXPECT_EQ(owner->Test->TestRuns().at(0), kept) << "the surplus run goes from the end";

    const auto single = frame(DeviceTypes::PelkoAmpB, 1);
    // This type keeps a single run, so the second goes and the first is renamed from "Run 1" to
    // "Test Tone".
    auto other = testOf(*single, {1, 2});
    // A parsed entry of an external point counts for the amplifier's point: no second entry.
    addEntry(*other->TestRuns().at(0), 1, MonitorTest::PointTypeSpeakerCurrent, 3);
    single->Test = other;
    EXPECT_EQ(layoutOf(*single), QStringList({"1 Test Tone: 1:SpeakerCurrent#3"}));

    const auto frameWithRun = frame(DeviceTypes::BrantisAmpFrame, 0);
    // Here run 2 is already among the wanted numbers. It stays in front under its own name, and
    // the missing 3 and 1 are added behind it; with no zones, all three stay without entries.
    auto named = testOf(*frameWithRun, {2});
    frameWithRun->Test = named;
    EXPECT_EQ(layoutOf(*frameWithRun), QStringList({"2 Run 2: ", "3 400Hz: ", "1 20kHz: "})) << "a run already there keeps its name";
}

TEST_F(MonitorTestDefaults, ADuskoMeasuresOnlyItsAudioZones)
{
    // A zone of another kind on a zone-output processor has no channel output to measure.
    const auto owner = frame(DeviceTypes::DuskoCobranet, 1);
    // Zone 2 is a relay zone between two audio zones, so the expected entries skip from 1 to 3 and
    // are not renumbered.
    owner->ZoneList.append(std::make_shared<ConfigurationObjects::Devices::RelayZone>(owner.get(), 2, std::nullopt));
    owner->addZone(3);
    EXPECT_EQ(layoutOf(*owner), QStringList({"1 Monitor Test: 1:ChannelOut 3:ChannelOut"}));
}

} // namespace
} // namespace MonitorTests
