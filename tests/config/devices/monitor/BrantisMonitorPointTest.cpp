// External monitor points: their display text, a cancelled edit, and the names the zones list for
// the points their runs measure.
#include "MonitorFixture.h"

#include "config/devices/monitor/BrantisMonitorPoint.h"
#include "config/devices/monitor/MonitorTestRules.h"

namespace MonitorTests {
namespace {

using ConfigurationObjects::Devices::BrantisMonitorPoint;

class ExternalPoints : public MonitorFixture {};

// A point of a bare test starts with the first zone and no description, and shows its number
// alone. The edit changes description, zone and number; cancelling takes back the first two and
// leaves the number at 7.
TEST_F(ExternalPoints, ACancelledEditRestoresAllButTheNumber)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 2);
    const auto test = testOf(*owner);
    auto point = std::dynamic_pointer_cast<BrantisMonitorPoint>(test->ExternalMonitorPoints().at(0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->DisplayString(), QStringLiteral("1"));
    EXPECT_EQ(point->TestZone(), owner->ZoneList.at(0));
    point->BeginEdit();
    point->SetDescription(QStringLiteral("Lobby"));
    // Zones are held by their general interface, so the cast is needed to pass one as an audio
    // zone.
    point->SetTestZone(std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(owner->ZoneList.at(1)));
    point->SetId(7);
    EXPECT_EQ(point->TestZoneId(), 2);
    EXPECT_EQ(point->DisplayString(), QStringLiteral("7: Lobby"));
    point->CancelEdit();
    EXPECT_EQ(point->Description(), std::nullopt);
    EXPECT_EQ(point->TestZoneId(), 1);
    EXPECT_EQ(point->Id(), 7);

    // The copy is taken after the cancel, so it must carry the number 7 that outlived the edit,
    // and it keeps the same owner.
    const auto copy = point->Clone();
    EXPECT_EQ(copy->Owner(), test.get());
    EXPECT_EQ(copy->Id(), 7);
    EXPECT_EQ(copy->PointType(), QStringLiteral("AmpOut"));
}

TEST_F(ExternalPoints, ZonesListTheExternalPointsTheFirstRunMeasures)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 2);
    const auto zone = owner->ZoneList.at(1);
    auto* audio = dynamic_cast<AudioZone*>(zone.get());
    // The defaults give zone 2 points 4 to 6; two entries on point 4 name it once.
    const auto test = owner->MonTest();
    // Taken from MonTest(), which has already filled in the default runs and entries, so the extra
    // entry below really is a second one for point 4.
    auto& first = *test->TestRuns().at(0);
    addEntry(first, 2, MonitorTest::PointTypeExternal, 4);
    // Indexes start at 0 and points at 1, so index 4 is point 5. Point 6 gets only blanks and is
    // listed as if it had no description.
    test->ExternalMonitorPoints().at(4)->SetDescription(QStringLiteral("Stage"));
    test->ExternalMonitorPoints().at(5)->SetDescription(QStringLiteral("  "));
    EXPECT_EQ(audio->MonitorPointTypes(),
              QStringList({"Amp Out", "External Point 4", "Stage (Ext. Point 5)", "External Point 6"}));

    EXPECT_TRUE(ConfigurationObjects::Devices::MonitorTestRules::ExternalPointNames(nullptr, 2).isEmpty()) << "no test, no names";

    // Other owners list no external points.
    const auto plain = frame(DeviceTypes::BrantisAmpFrame, 1);
    // An owner of this type lists the amplifier's own measuring points instead.
    EXPECT_EQ(dynamic_cast<AudioZone*>(plain->ZoneList.at(0).get())->MonitorPointTypes(), QStringList({"Amp In", "Amp Out", "Speaker Current"}));
}

} // namespace
} // namespace MonitorTests
