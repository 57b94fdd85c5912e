// A named level: its range, the clamped value, the record's value cut toward zero, value equality
// and the hash that agrees with it; the levels a device creates and lists.

#include "DeviceFixture.h"

#include "config/devices/Level.h"
#include "config/devices/AudioSource.h"
#include "model/xml/common/ArgumentError.h"

#include <cmath>
#include <limits>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::Level;

// A source with no device behind it, enough to receive a level's announcements. Q_OBJECT in a
// source file is why the generated .moc file is included at the end.
class FakeAudioSource : public ConfigurationObjects::Devices::AudioSource {
    Q_OBJECT

public:
    // The cast gives the null pointer a definite type, which selects the constructor that takes a
    // device.
    FakeAudioSource() : AudioSource(static_cast<ConfigurationObjects::Devices::Interfaces::IAudioSourceDevice*>(nullptr)) {}
    QString DisplayString() override { return QStringLiteral("Input"); }
};

TEST(LevelTest, TheRangeMustNotBeReversed)
{
    try {
        Level(nullptr, QStringLiteral("Mic"), 5, 4);
        FAIL() << "a reversed range was accepted";
    } catch (const Model::Serialization::ArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Maximum must be larger than minimum"));
        EXPECT_EQ(error.paramName(), QStringLiteral("maximum"));
    }
    // Equal bounds are allowed. The level then has one possible value and reads it without being
    // set.
    Level single(nullptr, QStringLiteral("Fixed"), 3, 3);
    EXPECT_EQ(single.CurrentValue(), 3);
}

TEST(LevelTest, ReadsAreClampedIntoTheRangeAndSoIsTheRecord)
{
    Level level(nullptr, QStringLiteral("Mic"), -60, 10);
    EXPECT_TRUE(level.IsEnabled());
    EXPECT_EQ(level.CurrentBoost(), 0);
    // Setting a value outside the range is accepted; reading gives the nearest bound, and the
    // record gets that same 10, not 20.
    level.SetCurrentValue(20);
    EXPECT_EQ(level.CurrentValue(), 10);
    Model::Level record;
    level.ApplyToModel(record);
    EXPECT_EQ(record.CurrentValue, 10.0);
    level.SetCurrentValue(-99);
    EXPECT_EQ(level.CurrentValue(), -60);
}

TEST(LevelTest, RecordValuesAreCutTowardZeroAndNeverUndefined)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut, not rounded, so -7.9 becomes -7. NaN ends at the minimum, while
    // infinities and values too large for qint32 end at the bound on their side.
    const std::pair<double, qint32> cases[] = {
        {7.9, 7}, {-7.9, -7}, {0.5, 0}, {-0.5, 0}, {std::nan(""), -60}, {inf, 10}, {-inf, -60}, {1e12, 10}, {-1e12, -60},
    };
    for (const auto& [value, expected] : cases) {
        Level level(nullptr, QStringLiteral("Mic"), -60, 10);
        level.ParseModel(Model::Level{value, 2});
        EXPECT_EQ(level.CurrentValue(), expected) << value;
        EXPECT_EQ(level.CurrentBoost(), 2);
    }
    // The conversion alone knows no level range and stops at the limits of qint32. A plain cast of
    // 3e9 would be undefined behaviour.
    EXPECT_EQ(Level::FromRecordValue(3e9), std::numeric_limits<qint32>::max());
    EXPECT_EQ(Level::FromRecordValue(-3e9), std::numeric_limits<qint32>::min());
}

TEST(LevelTest, EqualLevelsHashAlikeAndEveryFieldCounts)
{
    Level level(nullptr, QStringLiteral("Mic"), -60, 10);
    level.SetCurrentValue(4);
    level.SetCurrentBoost(1);
    const auto copy = level.Clone();
    EXPECT_TRUE(level.Equals(*copy));
    EXPECT_EQ(level.GetHashCode(), copy->GetHashCode());

    Level clampedAlike(nullptr, QStringLiteral("Mic"), -60, 10);
    Level clampedOther(nullptr, QStringLiteral("Mic"), -60, 10);
    // 50 is stored above the range and reads as 10, so it must equal a level set to 10. The hashes
    // have to agree too, or equal levels would be lost in a hashed container.
    clampedAlike.SetCurrentValue(50);
    clampedOther.SetCurrentValue(10);
    EXPECT_TRUE(clampedAlike.Equals(clampedOther)) << "compared as read";
    EXPECT_EQ(clampedAlike.GetHashCode(), clampedOther.GetHashCode());

    // Each change touches one field of a fresh clone, so a field left out of the comparison shows
    // up by itself.
    const std::function<void(Level&)> changes[] = {
        [](Level& l) { l.SetCurrentValue(5); },
        [](Level& l) { l.SetCurrentBoost(2); },
        [](Level& l) { l.SetIsEnabled(false); },
    };
    for (const auto& change : changes) {
        auto other = level.Clone();
        change(*other);
        EXPECT_FALSE(level.Equals(*other));
    }
    // Name and range are given to the constructor, so these two cases need new levels instead of
    // changed clones.
    EXPECT_FALSE(level.Equals(*std::make_shared<Level>(nullptr, QStringLiteral("Mic A"), -60, 10)));
    EXPECT_FALSE(level.Equals(*std::make_shared<Level>(nullptr, QStringLiteral("Mic"), -50, 10)));
}

TEST(LevelTest, AnAudioSourceHearsOfTheValueFirst)
{
    FakeAudioSource source;
    Level level(&source, QStringLiteral("Input"), -60, 10);
    QStringList order;
    QObject::connect(&source, &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { order.append("source " + name); });
    QObject::connect(&level, &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) {
        // Changes of the dirty flag are left out, as only the order of the value's announcements
        // matters here.
        if (name != QLatin1String("IsDirty"))
            order.append("level " + name);
    });
    level.SetCurrentValue(3);
    EXPECT_EQ(order, QStringList({"source EnablePhantomPower", "level CurrentValue"}));
    order.clear();
    // Setting the value it already has announces nothing, neither on the level nor on its source.
    level.SetCurrentValue(3);
    EXPECT_EQ(order, QStringList());
}

class DeviceLevels : public DeviceFixture {};

TEST_F(DeviceLevels, AnIpLoudspeakerAlwaysHasItsMicrophoneLevel)
{
    for (const auto type : {DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker}) {
        const auto speaker = add(type);
        // Just reading the list is enough to have the level; nothing in the test creates it.
        const auto levels = speaker->Levels();
        ASSERT_EQ(levels.size(), 1);
        EXPECT_EQ(levels[0]->Name(), QStringLiteral("Mic"));
        EXPECT_EQ(levels[0]->Minimum(), 0);
        EXPECT_EQ(levels[0]->Maximum(), 9);
        EXPECT_EQ(levels[0]->CurrentValue(), 7);
        // The second read must return the same object, or a value set on the level would be lost
        // at the next read.
        EXPECT_EQ(speaker->Levels()[0], levels[0]) << "created once";
    }
    const auto tebro = add(DeviceTypes::TEBRO);
    EXPECT_TRUE(tebro->Levels().isEmpty());
    // Other types start without levels. CreateLevel takes the caption from the type and key, and
    // uses a wider range than the loudspeaker's 0 to 9.
    const auto level = tebro->CreateLevel(QStringLiteral("Aux4Level"));
    EXPECT_EQ(level->Minimum(), -60);
    EXPECT_EQ(level->Maximum(), 10);
    EXPECT_EQ(level->Name(), QStringLiteral("Line/Mic"));
}

TEST_F(DeviceLevels, CaptionsByTypeAndKey)
{
    struct Case {
        std::optional<DeviceTypes> type;
        const char* key;
        const char* caption;
    };
    const Case cases[] = {
        {DeviceTypes::TEBRO, "MicALevel", "Mic A"},      {DeviceTypes::TEBRO, "MicBLevel", "Mic B"},
        {DeviceTypes::TEBRO, "Aux1Level", "Aux"},        {DeviceTypes::TEBRO, "Aux2Level", "Line 3"},
        {DeviceTypes::TEBRO, "Aux3Level", "Line 2"},     {DeviceTypes::TEBRO, "Aux4Level", "Line/Mic"},
        {DeviceTypes::TEBRO, "MicLevel", "Unknown Level"}, {DeviceTypes::NetSpeaker, "MicLevel", "Mic"},
        {DeviceTypes::QivIPSpeaker, "Aux1Level", "Unknown Level"}, {DeviceTypes::YAVIK, "MicALevel", "Unknown Level"},
        {std::nullopt, "MicLevel", "Unknown Level"},     {DeviceTypes::TEBRO, "PagingLevel", "Unknown Level"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::GetLevelName(c.type, QString::fromLatin1(c.key)), QString::fromLatin1(c.caption)) << c.key;
}

TEST_F(DeviceLevels, LevelsAreListedInKeyOrder)
{
    const auto tebro = add(DeviceTypes::TEBRO);
    EXPECT_EQ(tebro->ControlWidth_Level1(), 125);
    EXPECT_EQ(tebro->ControlWidth_Level2(), 300);
    // The record fills the dictionary in its own order; the list keeps the key order.
    auto& dictionary = const_cast<ConfigurationObjects::Devices::Interfaces::LevelDictionary&>(tebro->LevelsDictionary());
    dictionary.insert(QStringLiteral("Aux4Level"), tebro->CreateLevel(QStringLiteral("Aux4Level")));
    dictionary.insert(QStringLiteral("Other"), tebro->CreateLevel(QStringLiteral("Other")));
    dictionary.insert(QStringLiteral("MicALevel"), tebro->CreateLevel(QStringLiteral("MicALevel")));
    QStringList names;
    for (const auto& level : tebro->Levels())
        names.append(level->Name());
    // MicALevel was inserted last but comes first. The entry under "Other" stays in the dictionary
    // and is not listed.
    EXPECT_EQ(names, QStringList({"Mic A", "Line/Mic"}));
}

} // namespace
} // namespace DeviceTests

#include "LevelTest.moc"
