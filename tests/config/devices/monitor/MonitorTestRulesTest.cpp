// The family tables of a monitor test: how a stored tone reads, and how a pair of values is judged.
#include "config/devices/monitor/MonitorTestRules.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include "MonitorFixture.h"

#include <gtest/gtest.h>

namespace MonitorTests {
namespace {

using ConfigurationObjects::Devices::MonitorTestRules;

struct FrequencyCase {
    std::optional<DeviceTypes> Type;
    quint8 Sequence;
    std::optional<quint32> Stored;
    std::optional<quint32> Read;
    std::optional<quint32> StoredAfter;
};

TEST(MonitorTestRules, FrequencyReadsByFamilyAndRun)
{
    const std::optional<quint32> none;
    const FrequencyCase cases[] = {
        // Brantis and card frames: the run decides, the field stays as it is.
        {DeviceTypes::BrantisAmpFrame, 2, none, 1000, none},
        {DeviceTypes::BrantisAmpFrameMonPointsA, 1, 5000, 20000, 5000},
        {DeviceTypes::BrantisRouterA, 3, none, 400, none},
        {DeviceTypes::CardAmpFrame, 4, 777, 777, 777},
        // Pelko A amplifiers: the inaudible run stays within 14 kHz … 20 kHz, the audible one below 20 kHz.
        {DeviceTypes::PelkoAmpA, 1, 10000, 14000, 14000},
        {DeviceTypes::PelkoAmpA, 1, none, 20000, 20000},
        {DeviceTypes::BackupPelkoAmpA, 1, 30000, 20000, 20000},
        {DeviceTypes::PelkoAmpA, 2, 10, 10, 10},
        {DeviceTypes::PelkoAmpA, 2, none, 400, 400},
        {DeviceTypes::BackupPelkoAmpB, 2, 25000, 20000, 20000},
        {DeviceTypes::PelkoAmpA, 3, none, none, none},
        // Pelko B and Dusko: 20 Hz … 20 kHz on every run, 400 Hz without a value.
        {DeviceTypes::PelkoAmpB, 1, 30000, 20000, 20000},
        {DeviceTypes::PelkoAmpB, 1, none, 400, 400},
        {DeviceTypes::DuskoDante, 5, 5, 20, 20},
        {DeviceTypes::DuskoCobranet, 1, 1000, 1000, 1000},
        // Every other owner reads what is stored.
        {DeviceTypes::AudioOutputA, 1, none, none, none},
        {std::nullopt, 2, 30000, 30000, 30000},
    };
    auto root = TestSupport::FakeMorv::Create();
    for (const auto& row : cases) {
        TestSupport::FakeDevice device(root.get(), row.Type);
        std::optional<quint32> stored = row.Stored;
        const auto read = MonitorTestRules::ReadFrequency(&device, row.Sequence, stored);
        const QString type = row.Type ? device.DeviceTypeName() : QStringLiteral("no type");
        EXPECT_EQ(read, row.Read) << type.toStdString() << " run " << int(row.Sequence);
        EXPECT_EQ(stored, row.StoredAfter) << type.toStdString() << " run " << int(row.Sequence);
    }
}

struct VerdictCase {
    std::optional<DeviceTypes> Type;
    quint8 Sequence;
    std::optional<double> SetValue;
    std::optional<double> TestValue;
    std::optional<double> Deviation;
    std::optional<bool> IsFaulted;
};

class Verdicts : public MonitorFixture {};

TEST_F(Verdicts, DeviationAndFaultByFamily)
{
    const std::optional<double> none;
    const std::optional<bool> unjudged;
    const VerdictCase cases[] = {
        // The measured value is kept to 3 decimals before the deviation is taken: 3.000 is a fault.
        {DeviceTypes::BrantisAmpFrame, 1, -10.0, -13.0004, -3.0, true},
        {DeviceTypes::BrantisAmpFrame, 1, -10.0, -12.9994, -2.999, false},
        {DeviceTypes::CardAmpFrame, 2, -10.0, -7.0004, 3.0, true},
        {DeviceTypes::BrantisRouterB, 3, -250.0, -240.0, 10.0, unjudged},
        {DeviceTypes::BrantisAmpFrame, 1, -10.0, none, none, unjudged},
        // Pelko: the inaudible run may come back louder; -60 has no reference.
        {DeviceTypes::PelkoAmpA, 1, -20.0, -15.0, 5.0, false},
        {DeviceTypes::PelkoAmpA, 2, -20.0, -15.0, 5.0, true},
        {DeviceTypes::PelkoAmpB, 1, -20.0, -23.0, -3.0, true},
        {DeviceTypes::PelkoAmpA, 1, -60.0, -50.0, 10.0, unjudged},
        {DeviceTypes::PelkoAmpA, 1, none, -50.0, none, unjudged},
        // Other owners judge only the deviation, 0 without values.
        {DeviceTypes::DuskoDante, 1, none, none, none, false},
        {DeviceTypes::DuskoCobranet, 1, 0.0, 3.0004, 3.0, true},
        {std::nullopt, 1, 1.0, 3.9994, 2.999, false},
    };
    for (const auto& row : cases) {
        const auto owner = frame(row.Type);
        const auto test = testOf(*owner, {row.Sequence});
        auto entry = addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeAmpOut);
        entry->SetSetValue(row.SetValue);
        entry->SetTestValue(row.TestValue);
        const std::string label = (row.Type ? owner->DeviceTypeName() : QStringLiteral("no type")).toStdString() + " run " +
                                  std::to_string(row.Sequence) + " test " + std::to_string(row.TestValue.value_or(0));
        EXPECT_EQ(entry->Deviation(), row.Deviation) << label;
        EXPECT_EQ(entry->IsFaulted(), row.IsFaulted) << label;
    }
}

TEST(MonitorTestRules, RoundsToThousandthsHalvesToEven)
{
    // 1.0625 and 1.1875 are exact in binary, so their thousandths lie exactly on a half.
    EXPECT_EQ(MonitorTestRules::RoundToThousandths(1.0625), 1.062);
    EXPECT_EQ(MonitorTestRules::RoundToThousandths(1.1875), 1.188);
    EXPECT_EQ(MonitorTestRules::RoundToThousandths(-1.0625), -1.062);
    EXPECT_EQ(MonitorTestRules::RoundToThousandths(1e17), 1e17);
}

TEST(MonitorTestRules, OnlyTheBrantisFramesHaveAnExpansionSetting)
{
    using Types::ExternalPointsConfiguration;
    EXPECT_EQ(MonitorTestRules::ExternalPointsConfigurationOf(DeviceTypes::BrantisAmpFrame), ExternalPointsConfiguration::None);
    EXPECT_EQ(MonitorTestRules::ExternalPointsConfigurationOf(DeviceTypes::BrantisTransitFrame), ExternalPointsConfiguration::None);
    EXPECT_EQ(MonitorTestRules::ExternalPointsConfigurationOf(DeviceTypes::BrantisAmpFrameMonPointsA),
              ExternalPointsConfiguration::MonPointsA);
    EXPECT_EQ(MonitorTestRules::ExternalPointsConfigurationOf(DeviceTypes::BrantisZoneOutput), std::nullopt);
    EXPECT_EQ(MonitorTestRules::ExternalPointsConfigurationOf(std::nullopt), std::nullopt);
}

} // namespace
} // namespace MonitorTests
